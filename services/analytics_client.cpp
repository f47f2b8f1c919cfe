/*
 * Posts a weekly check-in and the number of converted videos to the configured service as small
 * JSON bodies, from a loop that reschedules itself every six hours. Each turn sends the check-in
 * if it is due, and the pending count unless an event request is still running; an accepted
 * check-in flushes the count as well. The last check-in time and the pending count live in the
 * settings and are changed here only after a request is accepted, so a failed one is repeated by a
 * later turn. One task member per kind of request stops a second from overlapping the first.
 */
#include "model/app_model.h"
#include "model/preference_keys.h"
#include "services/network_reply.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <algorithm>

namespace reelmend {
namespace {

using namespace std::chrono_literals;

constexpr char kCheckinPath[] = "/wp-json/quillbrook-analytics/v1/checkin";
constexpr char kEventPath[] = "/wp-json/quillbrook-analytics/v1/event";
// Six hours, far shorter than the week between check-ins, so a failed request does not wait a week
// for its next try.
constexpr auto kLoopInterval = 21'600s;
constexpr qint64 kCheckinInterval = 604'800; // seconds: once a week
// The most one event may report: 2,500 pending go out as 1,000, 1,000 and 500.
constexpr qint64 kLargestReport = 1'000;
constexpr int kRequestTimeout = 6'000; // milliseconds

// Chosen at compile time; any target other than macOS and Windows counts as Linux.
QString platformName() {
#if defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QStringLiteral("Linux");
#endif
}

} // namespace

void AppModel::startAnalytics() {
    if (analyticsLoop_) return;
    // The scheduled call may outlive the model; the guarded pointer is then null and the call does
    // nothing.
    QPointer<AppModel> model(this);
    analyticsLoop_ = services_.scheduler->scheduleAfter(0ns, [model] {
        if (model) model->runAnalyticsTurn();
    });
}

// Cancels the coming turn only. A request already sent runs on, and its handler still updates the
// settings.
void AppModel::stopAnalytics() {
    if (analyticsLoop_) services_.scheduler->cancel(*analyticsLoop_);
    analyticsLoop_.reset();
}

void AppModel::runAnalyticsTurn() {
    sendCheckinIfNeeded();
    if (!analyticsEventTask_) flushPendingConversions();
    QPointer<AppModel> model(this);
    // The new handle replaces the spent one, so stopAnalytics can cancel the next turn.
    analyticsLoop_ = services_.scheduler->scheduleAfter(kLoopInterval, [model] {
        if (model) model->runAnalyticsTurn();
    });
}

// A missing setting reads as 0.
qint64 AppModel::pendingConversions() const {
    return defaults_.value(QLatin1String(preference_keys::pendingAnalyticsConversions))
        .toLongLong();
}

QNetworkReply* AppModel::postAnalytics(const QString& path, const QByteArray& body) {
    const AppConfig& config = services_.config;
    if (config.serviceURL.isEmpty() || config.analyticsToken.isEmpty()) return nullptr;
    // The paths start with a slash, so they replace any path in the service URL instead of
    // extending it.
    QNetworkRequest request(config.serviceURL.resolved(QUrl(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("X-Quillbrook-Token", config.analyticsToken.toUtf8());
    // A stalled request is aborted and still emits finished, which clears the task member that
    // would otherwise block later sends.
    request.setTransferTimeout(kRequestTimeout);
    return network().post(request, body);
}

void AppModel::sendCheckinIfNeeded() {
    if (analyticsCheckinTask_) return;
    const QDateTime now = services_.scheduler->now();
    const QVariant last = defaults_.value(QLatin1String(preference_keys::lastAnalyticsCheckin));
    // A missing or invalid date means due. At 604,799 seconds since the last one nothing is sent;
    // at 604,800 it is.
    if (last.typeId() == QMetaType::QDateTime && last.toDateTime().isValid() &&
        last.toDateTime().secsTo(now) < kCheckinInterval)
        return;

    const QJsonObject payload{
        {QStringLiteral("product"), QStringLiteral("reelmend")},
        {QStringLiteral("install_id"), analyticsInstallID_},
        {QStringLiteral("version"), currentVersion()},
        {QStringLiteral("platform"), platformName()},
        {QStringLiteral("channel"), QStringLiteral("direct")},
        {QStringLiteral("status"), QStringLiteral("active")},
    };
    QNetworkReply* reply = postAnalytics(QString::fromLatin1(kCheckinPath),
                                         QJsonDocument(payload).toJson(QJsonDocument::Compact));
    if (!reply) return;
    analyticsCheckinTask_ = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        analyticsCheckinTask_.clear();
        if (!wasAccepted(reply)) return; // tried again at the next turn of the loop
        defaults_.setValue(QLatin1String(preference_keys::lastAnalyticsCheckin),
                           services_.scheduler->now());
        flushPendingConversions();
    });
}

void AppModel::flushPendingConversions() {
    if (analyticsEventTask_) return;
    const qint64 pending = pendingConversions();
    if (pending < 1) return;
    const qint64 count = std::min(pending, kLargestReport);

    const QJsonObject payload{
        {QStringLiteral("product"), QStringLiteral("reelmend")},
        {QStringLiteral("install_id"), analyticsInstallID_},
        {QStringLiteral("event"), QStringLiteral("converted_video")},
        {QStringLiteral("count"), count},
    };
    QNetworkReply* reply = postAnalytics(QString::fromLatin1(kEventPath),
                                         QJsonDocument(payload).toJson(QJsonDocument::Compact));
    if (!reply) return;
    analyticsEventTask_ = reply;
    // The count is captured by value, so exactly the number reported is subtracted: if 5 were sent
    // and 2 more finished meanwhile, 7 becomes 2.
    connect(reply, &QNetworkReply::finished, this, [this, reply, count] {
        reply->deleteLater();
        if (wasAccepted(reply)) {
            // Read again: repairs that finished meanwhile have raised the stored count.
            defaults_.setValue(QLatin1String(preference_keys::pendingAnalyticsConversions),
                               std::max<qint64>(pendingConversions() - count, 0));
            if (pendingConversions() >= 1) {
                QPointer<AppModel> model(this);
                // Scheduled, not called directly, because the event task is still set here and the
                // flush would return at once.
                services_.scheduler->scheduleAfter(0ns, [model] {
                    if (model) model->flushPendingConversions();
                });
            }
        }
        analyticsEventTask_.clear();
    });
}

} // namespace reelmend
