// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/analytics_client.h"

#include "platform/preference_keys.h"
#include "web/network_reply.h"
#include "web/update_checker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QUuid>
#include <algorithm>
#include <limits>

namespace reelmend {
namespace {

using namespace std::chrono_literals;

constexpr char kCheckinPath[] = "/wp-json/quillbrook-analytics/v1/checkin";
constexpr char kEventPath[] = "/wp-json/quillbrook-analytics/v1/event";
constexpr auto kLoopInterval = 21'600s;
constexpr qint64 kCheckinInterval = 604'800; // seconds: once a week
// A larger backlog goes out in several posts: 2,500 as 1,000, 1,000 and 500.
constexpr qint64 kLargestReport = 1'000;
constexpr int kRequestTimeout = 6'000; // milliseconds

QString platformName() {
    return QStringLiteral("Linux");
}

} // namespace

// countStore_ is built from the member scheduler_, since the parameter has been moved from by
// then. This relies on scheduler_ being declared before countStore_.
AnalyticsClient::AnalyticsClient(QSettings& settings, std::shared_ptr<Scheduler> scheduler,
                                 AppConfig config, QNetworkAccessManager& network, QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , scheduler_(std::move(scheduler))
    , config_(std::move(config))
    , network_(network)
    , countStore_(scheduler_, kCountStoreDelay, [this] { storeConversions(); }) {
    installID_ = settings_.value(QLatin1String(preference_keys::analyticsInstallID)).toString();
    // Stored at once, so the next start finds the same identifier instead of making another.
    if (installID_.isEmpty()) {
        installID_ = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        settings_.setValue(QLatin1String(preference_keys::analyticsInstallID), installID_);
    }
}

AnalyticsClient::~AnalyticsClient() {
    stop();
    // Counts still waiting for the delayed store would be lost with the object, so they are
    // written here.
    storeConversions();
    // Requests still in flight end with the client, without calling back into it.
    for (QNetworkReply* reply : {checkinTask_.data(), eventTask_.data()})
        if (reply) reply->disconnect(this);
}

void AnalyticsClient::countConversion() {
    // Many repairs may end within a second; their counts are stored together.
    ++unstoredConversions_;
    // Only memory has changed so far; the settings follow when countStore_ fires, or sooner if a
    // flush or the destructor stores first.
    countStore_.request();
}

void AnalyticsClient::storeConversions() {
    if (unstoredConversions_ == 0) return;
    // pendingConversions() adds the stored and unstored counts, so it must run before the reset
    // below. With 5 stored and 3 unstored it writes 8.
    settings_.setValue(QLatin1String(preference_keys::pendingAnalyticsConversions),
                       pendingConversions());
    unstoredConversions_ = 0;
}

void AnalyticsClient::start() {
    // A set loop_ means a turn is already scheduled; a second start would otherwise run two loops,
    // and stop() could cancel just one.
    if (loop_) return;
    QPointer<AnalyticsClient> model(this);
    loop_ = scheduler_->scheduleAfter(0ns, [model] {
        if (model) model->runTurn();
    });
}

void AnalyticsClient::stop() {
    // Only the timer is cancelled. Requests in flight go on and their handlers still update the
    // settings.
    if (loop_) scheduler_->cancel(*loop_);
    loop_.reset();
}

void AnalyticsClient::runTurn() {
    sendCheckinIfNeeded();
    if (!eventTask_) flushPendingConversions();
    QPointer<AnalyticsClient> model(this);
    // Replaces the id of the timer that has just fired, so stop() cancels the coming turn.
    loop_ = scheduler_->scheduleAfter(kLoopInterval, [model] {
        if (model) model->runTurn();
    });
}

qint64 AnalyticsClient::pendingConversions() const {
    // Saturates instead of overflowing.
    constexpr qint64 kHighest = std::numeric_limits<qint64>::max();
    const qint64 stored =
        settings_.value(QLatin1String(preference_keys::pendingAnalyticsConversions)).toLongLong();
    // The test subtracts from the maximum because the sum itself could overflow. With 3 unstored,
    // a stored value above the maximum minus 3 gives the maximum.
    return stored > kHighest - unstoredConversions_ ? kHighest : stored + unstoredConversions_;
}

QNetworkReply* AnalyticsClient::post(const QString& path, const QByteArray& body) {
    const AppConfig& config = config_;
    // On null the callers return before they touch a task or a count, so conversions stay pending.
    if (config.serviceURL.isEmpty() || config.analyticsToken.isEmpty()) return nullptr;
    // The path starts with a slash, so it replaces any path that serviceURL has.
    QNetworkRequest request(config.serviceURL.resolved(QUrl(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("X-Quillbrook-Token", config.analyticsToken.toUtf8());
    // A timed-out transfer still emits finished, which clears the task pointer and allows another
    // try.
    request.setTransferTimeout(kRequestTimeout);
    return network_.post(request, body);
}

void AnalyticsClient::sendCheckinIfNeeded() {
    if (checkinTask_) return;
    const QDateTime now = scheduler_->now();
    const QVariant last = settings_.value(QLatin1String(preference_keys::lastAnalyticsCheckin));
    // A missing value, or one that is not a valid date, counts as no check-in yet, and one is
    // sent.
    if (last.typeId() == QMetaType::QDateTime && last.toDateTime().isValid() &&
        last.toDateTime().secsTo(now) < kCheckinInterval)
        return;

    const QJsonObject payload{
        {QStringLiteral("product"), QStringLiteral("reelmend")},
        {QStringLiteral("install_id"), installID_},
        {QStringLiteral("version"), UpdateChecker::currentVersion()},
        {QStringLiteral("platform"), platformName()},
        {QStringLiteral("channel"), QStringLiteral("direct")},
        {QStringLiteral("status"), QStringLiteral("active")},
    };
    QNetworkReply* reply = post(QString::fromLatin1(kCheckinPath),
                                QJsonDocument(payload).toJson(QJsonDocument::Compact));
    if (!reply) return;
    checkinTask_ = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // Cleared before the status is looked at, because a pointer left set after a refusal would
        // block later check-ins.
        checkinTask_.clear();
        if (!wasAccepted(reply)) return; // tried again at the next turn of the loop
        settings_.setValue(QLatin1String(preference_keys::lastAnalyticsCheckin), scheduler_->now());
        // Does no more than store the counts if this turn's event request is still running.
        flushPendingConversions();
    });
}

void AnalyticsClient::flushPendingConversions() {
    // Comes before the early returns, so counts reach the settings even when nothing can be sent.
    storeConversions();
    if (eventTask_) return;
    const qint64 pending = pendingConversions();
    if (pending < 1) return;
    const qint64 count = std::min(pending, kLargestReport);

    const QJsonObject payload{
        {QStringLiteral("product"), QStringLiteral("reelmend")},
        {QStringLiteral("install_id"), installID_},
        {QStringLiteral("event"), QStringLiteral("converted_video")},
        {QStringLiteral("count"), count},
    };
    QNetworkReply* reply = post(QString::fromLatin1(kEventPath),
                                QJsonDocument(payload).toJson(QJsonDocument::Compact));
    if (!reply) return;
    eventTask_ = reply;
    // count is captured as it was sent. If 1,200 were pending and 3 more arrive meanwhile, an
    // accepted post of 1,000 leaves 203.
    connect(reply, &QNetworkReply::finished, this, [this, reply, count] {
        reply->deleteLater();
        if (wasAccepted(reply)) {
            // Read again: repairs that finished meanwhile have raised the count.
            storeConversions();
            // With the unstored counter at zero after storeConversions(), the total equals the
            // stored value. Otherwise unstored counts would be written here and added again later.
            settings_.setValue(QLatin1String(preference_keys::pendingAnalyticsConversions),
                               std::max<qint64>(pendingConversions() - count, 0));
            if (pendingConversions() >= 1) {
                QPointer<AnalyticsClient> model(this);
                // Deferred because eventTask_ is still set here, and a direct call would return
                // without sending the rest.
                scheduler_->scheduleAfter(0ns, [model] {
                    if (model) model->flushPendingConversions();
                });
            }
        }
        // Runs after a refusal too. The counts are then untouched, and a later turn or an accepted
        // check-in sends them again.
        eventTask_.clear();
    });
}

} // namespace reelmend
