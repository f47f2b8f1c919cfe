/*
 * Asks the configured service for a small JSON manifest, compares its version with the running one
 * and publishes the outcome through AppModel's properties, signals and banners. checkForUpdates
 * applies the guards, marks a check as running and starts the request; finishUpdateCheck takes the
 * reply, or null when no service is configured, and ends the running state whatever the outcome.
 * updateCheckTask_ and isCheckingForUpdates_ keep a second check from starting in between. A
 * failed check leaves an update found earlier in availableUpdate_; dismissing it, or a check that
 * finds nothing newer, clears it.
 */
#include "model/app_model.h"
#include "model/preference_keys.h"
#include "services/network_reply.h"
#include "services/update_manifest.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

namespace reelmend {
namespace {

constexpr char kManifestPath[] = "/wp-content/uploads/quillbrook-updates/reelmend.json";
constexpr qint64 kCheckInterval = 86'400; // seconds between automatic checks
constexpr int kManifestTimeout = 8'000;   // milliseconds
constexpr qint64 kManifestLimit = 64 * 1024;

} // namespace

QNetworkAccessManager& AppModel::network() {
    // Created on the first call and then kept, since a reply is a child of its manager and would
    // be destroyed with it.
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    return *network_;
}

QString AppModel::currentVersion() {
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("1.0.0") : version;
}

void AppModel::setUpdateCheckStatus(const QString& status, bool store) {
    // Stored even when the text is unchanged, while the signal below goes out only for a change.
    // "Checking…" is passed with store false, so quitting during a check leaves the last real
    // outcome in the settings.
    if (store) defaults_.setValue(QLatin1String(preference_keys::lastUpdateStatus), status);
    if (updateCheckStatus_ == status) return;
    updateCheckStatus_ = status;
    emit updateCheckStatusChanged();
}

void AppModel::checkForUpdates(bool force, bool userInitiated) {
    // Comes before force is looked at, so even a forced check gives way to one already running.
    if (updateCheckTask_ || isCheckingForUpdates_) return;
    const QUrl service = services_.config.serviceURL;
    if (service.isEmpty() && !userInitiated) return; // nothing to ask, and nobody asked

    const QDateTime now = services_.scheduler->now();
    if (!force) {
        const QVariant last = defaults_.value(QLatin1String(preference_keys::lastUpdateCheck));
        // A stored value that is missing or is not a valid date does not hold the check back. One
        // from 86,399 seconds ago does; at 86,400 the check goes ahead.
        if (last.typeId() == QMetaType::QDateTime && last.toDateTime().isValid() &&
            last.toDateTime().secsTo(now) < kCheckInterval)
            return;
    }
    // Recorded before the network is touched, so a failed check counts for the daily limit too.
    defaults_.setValue(QLatin1String(preference_keys::lastUpdateCheck), now);
    lastUpdateCheckDate_ = now;
    emit lastUpdateCheckDateChanged();
    isCheckingForUpdates_ = true;
    emit isCheckingForUpdatesChanged();
    setUpdateCheckStatus(QStringLiteral("Checking…"), false);

    // Only a check the user asked for gets here without a service. It fails through the scheduler
    // rather than by a direct call, and the QPointer covers a model destroyed before its turn
    // comes.
    if (service.isEmpty()) {
        QPointer<AppModel> model(this);
        services_.scheduler->scheduleAfter(std::chrono::nanoseconds::zero(),
                                           [model, userInitiated] {
                                               if (model)
                                                   model->finishUpdateCheck(nullptr, userInitiated);
                                           });
        return;
    }
    // The manifest path starts with a slash, so it replaces any path in the service URL instead of
    // being appended to it.
    QNetworkRequest request(service.resolved(QUrl(QString::fromLatin1(kManifestPath))));
    request.setRawHeader("Accept", "application/json");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(kManifestTimeout);
    QNetworkReply* reply = network().get(request);
    updateCheckTask_ = reply;
    // A manifest is small; anything larger is not one and is not read to its end.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kManifestLimit) reply->abort();
    });
    // An abort or a timeout also ends in finished, so those replies are cleaned up by
    // finishUpdateCheck too. With this as the context object, nothing is called once the model is
    // gone.
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, userInitiated] { finishUpdateCheck(reply, userInitiated); });
}

void AppModel::finishUpdateCheck(QNetworkReply* reply, bool userInitiated) {
    std::optional<AppUpdateManifest> manifest;
    // A null reply, a refused one or one over the limit leaves manifest empty, and all are
    // reported as the same failure. A body of 65,536 bytes is still read; one of 65,537 is not.
    if (reply && wasAccepted(reply) && reply->bytesAvailable() <= kManifestLimit)
        manifest = decodeUpdateManifest(reply->read(kManifestLimit + 1));
    // This runs inside the reply's own finished signal, so the reply may be deleted only after
    // control returns to the event loop.
    if (reply) reply->deleteLater();

    const QString current = currentVersion();
    if (!manifest) {
        setUpdateCheckStatus(QStringLiteral("Last check failed"), true);
        if (userInitiated)
            showBanner(
                BannerKind::error,
                QStringLiteral("Unable to check for updates right now. Please try again later."),
                30);
    } else if (compareVersions(manifest->version, current) > 0) {
        availableUpdate_ = AvailableAppUpdate{QUuid::createUuid(), manifest->version,
                                              manifest->downloadURL, manifest->message};
        emit availableUpdateChanged();
        setUpdateCheckStatus(QStringLiteral("Update available — ") + manifest->version, true);
    } else {
        if (availableUpdate_) {
            availableUpdate_.reset();
            emit availableUpdateChanged();
        }
        setUpdateCheckStatus(QStringLiteral("Up to date"), true);
        if (userInitiated)
            showBanner(BannerKind::success,
                       QStringLiteral("You're up to date — Quillbrook Reelmend %1.").arg(current),
                       30);
    }
    // Cleared last, so a slot that answers one of the signals above by asking for another check is
    // still turned away.
    updateCheckTask_.clear();
    isCheckingForUpdates_ = false;
    emit isCheckingForUpdatesChanged();
}

void AppModel::openAvailableUpdate() {
    if (availableUpdate_) services_.desktop->open(availableUpdate_->downloadURL);
}

void AppModel::dismissAvailableUpdate() {
    // Nothing is stored about the dismissal, so a later check can offer the same version again.
    if (!availableUpdate_) return;
    availableUpdate_.reset();
    emit availableUpdateChanged();
}

} // namespace reelmend
