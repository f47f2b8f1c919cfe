// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/banner_message.h"
#include "platform/scheduler.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(std::optional<reelmend::BannerMessage>)

namespace reelmend {

// What a banner's button does, and its title.
struct BannerAction {
    QString title;
    std::function<void()> run;
};

// The one transient message under the window's header: shown for a while, replaced by the next,
// dismissed by the user or by the next action.
class Banners : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<reelmend::BannerMessage> banner READ banner NOTIFY bannerChanged)

public:
    explicit Banners(std::shared_ptr<Scheduler> scheduler, QObject* parent = nullptr);
    ~Banners() override;

    const std::optional<BannerMessage>& banner() const { return banner_; }

    void showBanner(BannerKind kind, const QString& text, double seconds, BannerAction action = {});
    void dismissBanner();
    // Tells the user that a file cannot be handled, in one of three wordings in turn.
    void reportError(const QString& fileName, const QString& detail, bool incompatible,
                     BannerAction action = {});
    // The shown banner's button: the banner goes, then its action runs.
    void performAction();
    qint64 errorMessageSequence() const { return errorMessageSequence_; }

signals:
    void bannerChanged();

private:
    std::shared_ptr<Scheduler> scheduler_;
    std::optional<BannerMessage> banner_;
    std::function<void()> action_;
    std::optional<Scheduler::TimerId> bannerTask_;
    qint64 errorMessageSequence_ = 0;
};

} // namespace reelmend
