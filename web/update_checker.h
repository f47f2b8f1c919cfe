// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/app_config.h"
#include "platform/desktop.h"
#include "platform/optional_metatypes.h"
#include "platform/scheduler.h"
#include "web/available_app_update.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QSettings;

namespace reelmend {

// Asks the maker's web service once a day (or when the user asks) whether a newer version is
// out, and offers it. The status survives restarts in the settings.
class UpdateChecker : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<QDateTime> lastUpdateCheckDate READ lastUpdateCheckDate NOTIFY
                   lastUpdateCheckDateChanged)
    Q_PROPERTY(QString updateCheckStatus READ updateCheckStatus NOTIFY updateCheckStatusChanged)
    Q_PROPERTY(
        bool isCheckingForUpdates READ isCheckingForUpdates NOTIFY isCheckingForUpdatesChanged)

public:
    // Seconds between automatic checks.
    static constexpr qint64 kCheckInterval = 86'400;

    // settings and network must outlive the checker.
    UpdateChecker(QSettings& settings, std::shared_ptr<Scheduler> scheduler,
                  std::shared_ptr<Desktop> desktop, AppConfig config,
                  QNetworkAccessManager& network, QObject* parent = nullptr);
    ~UpdateChecker() override;

    const std::optional<QDateTime>& lastUpdateCheckDate() const { return lastUpdateCheckDate_; }
    const QString& updateCheckStatus() const { return updateCheckStatus_; }
    bool isCheckingForUpdates() const { return isCheckingForUpdates_; }
    const std::optional<AvailableAppUpdate>& availableUpdate() const { return availableUpdate_; }
    // When the next automatic check will ask; now or earlier means at the next chance.
    std::optional<QDateTime> nextCheckDate() const;
    QDateTime now() const { return scheduler_->now(); }

    // False in a distribution's package, whose package manager brings updates.
    bool checksForUpdates() const { return !config_.updatesFromDistribution; }
    // The check the user asks for: the manifest now, answered with a message. Nothing at all
    // when the distribution brings updates.
    void checkForUpdatesNow();
    // The automatic check: the manifest unless it was asked within a day; silent.
    void checkIfDue();
    // Checks now and then every hour (each of those asks only once a day), until stopped.
    void startAutomaticChecks();
    void stopAutomaticChecks();
    void openAvailableUpdate();
    void dismissAvailableUpdate();

    // The running version: the application's version, or "1.0.0" when it has none.
    static QString currentVersion();

signals:
    void lastUpdateCheckDateChanged();
    void updateCheckStatusChanged();
    void isCheckingForUpdatesChanged();
    void availableUpdateChanged();
    // The answer to a check the user asked for, to be shown as a message.
    void userMessage(bool isError, const QString& text);

private:
    enum class Trigger { automatic, user };
    void check(Trigger trigger);
    // The statuses in English, as the settings keep them; marked for translation.
    static constexpr const char* kChecking = QT_TR_NOOP("Checking…");
    static constexpr const char* kLastCheckFailed = QT_TR_NOOP("Last check failed");
    static constexpr const char* kUpToDate = QT_TR_NOOP("Up to date");
    static constexpr const char* kPreviousCheckRecorded = QT_TR_NOOP("Previous check recorded");
    static constexpr const char* kNotCheckedYet = QT_TR_NOOP("Not checked yet");
    //: %1 is the newer version.
    static constexpr const char* kUpdateAvailable = QT_TR_NOOP("Update available — %1");
    // A stored status in the user's language; one this version does not know, as it is.
    static QString translatedStatus(const QString& english);
    void setUpdateCheckStatus(const QString& english, bool store);
    void finishUpdateCheck(QNetworkReply* reply, bool userInitiated);
    void runAutomaticCheck();

    QSettings& settings_;
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<Desktop> desktop_;
    AppConfig config_;
    QNetworkAccessManager& network_;

    std::optional<QDateTime> lastUpdateCheckDate_;
    QString updateCheckStatus_ = translatedStatus(QString::fromUtf8(kNotCheckedYet));
    bool isCheckingForUpdates_ = false;
    std::optional<AvailableAppUpdate> availableUpdate_;
    QPointer<QNetworkReply> updateCheckTask_;
    std::optional<Scheduler::TimerId> automaticChecks_;
};

} // namespace reelmend
