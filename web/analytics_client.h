// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/app_config.h"
#include "platform/coalesced_task.h"
#include "platform/scheduler.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QSettings;

namespace reelmend {

// Anonymous usage counts for the maker: a weekly check-in and the number of repaired videos,
// never a name or a path. Counts wait in the settings until the service has accepted them;
// the repairs of one second are stored together.
class AnalyticsClient : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kCountStoreDelay{1000};

    // Reads (or makes and stores) the installation's random identifier. settings and network
    // must outlive the client.
    AnalyticsClient(QSettings& settings, std::shared_ptr<Scheduler> scheduler, AppConfig config,
                    QNetworkAccessManager& network, QObject* parent = nullptr);
    ~AnalyticsClient() override;

    const QString& installID() const { return installID_; }

    // The loop: a turn now and every six hours until stopped.
    void start();
    void stop();
    void sendCheckinIfNeeded();
    void flushPendingConversions();
    // One more repaired video to report; saturates instead of overflowing.
    void countConversion();
    qint64 pendingConversions() const;

private:
    void runTurn();
    // Writes the counts not stored yet.
    void storeConversions();
    // A POST to the maker's analytics service; nothing without an address or a token.
    QNetworkReply* post(const QString& path, const QByteArray& body);

    QSettings& settings_;
    std::shared_ptr<Scheduler> scheduler_;
    AppConfig config_;
    QNetworkAccessManager& network_;
    QString installID_;
    QPointer<QNetworkReply> checkinTask_;
    QPointer<QNetworkReply> eventTask_;
    std::optional<Scheduler::TimerId> loop_;
    qint64 unstoredConversions_ = 0;
    CoalescedTask countStore_; // the counts of one second, stored together
};

} // namespace reelmend
