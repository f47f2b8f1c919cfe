// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/update_checker.h"

#include "platform/preference_keys.h"
#include "web/network_reply.h"
#include "web/update_manifest.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>

namespace reelmend {
namespace {

constexpr char kManifestPath[] = "/wp-content/uploads/quillbrook-updates/reelmend.json";
using namespace std::chrono_literals;

constexpr auto kAutomaticCheckPeriod = 1h;
constexpr int kManifestTimeout = 8'000; // milliseconds
// A body of exactly 65,536 bytes is still accepted.
constexpr qint64 kManifestLimit = 64 * 1024;

} // namespace

UpdateChecker::UpdateChecker(QSettings& settings, std::shared_ptr<Scheduler> scheduler,
                             std::shared_ptr<Desktop> desktop, AppConfig config,
                             QNetworkAccessManager& network, QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , scheduler_(std::move(scheduler))
    , desktop_(std::move(desktop))
    , config_(std::move(config))
    , network_(network) {
    const QVariant lastCheck = settings_.value(QLatin1String(preference_keys::lastUpdateCheck));
    if (lastCheck.typeId() == QMetaType::QDateTime && lastCheck.toDateTime().isValid())
        lastUpdateCheckDate_ = lastCheck.toDateTime();

    const QString status =
        settings_.value(QLatin1String(preference_keys::lastUpdateStatus)).toString();
    // A date without a status gets a neutral text; with neither, the member's initial "Not checked
    // yet" stays.
    if (!status.isEmpty())
        updateCheckStatus_ = translatedStatus(status);
    else if (lastUpdateCheckDate_)
        updateCheckStatus_ = translatedStatus(QString::fromUtf8(kPreviousCheckRecorded));
}

QString UpdateChecker::translatedStatus(const QString& english) {
    static constexpr const char* kFixed[] = {
        kChecking, kLastCheckFailed, kUpToDate, kPreviousCheckRecorded, kNotCheckedYet,
    };
    // tr() looks texts up by their English source, so the stored status must match one of these
    // exactly.
    for (const char* fixed : kFixed)
        if (english == QString::fromUtf8(fixed)) return tr(fixed);
    // Filling %1 with nothing leaves the English prefix. For "Update available — 2.1" the rest is
    // "2.1", which then goes into the translated pattern.
    const QString available = QString::fromUtf8(kUpdateAvailable).arg(QString());
    if (english.startsWith(available))
        return tr(kUpdateAvailable).arg(english.mid(available.size()));
    // Stored by an older version in its own language, or unknown: shown as it is.
    return english;
}

UpdateChecker::~UpdateChecker() {
    stopAutomaticChecks();
    // A request still in flight ends with the checker, without calling back into it.
    if (updateCheckTask_) updateCheckTask_->disconnect(this);
}

std::optional<QDateTime> UpdateChecker::nextCheckDate() const {
    if (!lastUpdateCheckDate_) return std::nullopt;
    return lastUpdateCheckDate_->addSecs(kCheckInterval);
}

void UpdateChecker::startAutomaticChecks() {
    // Without this, a second start would leave two hourly timers running, of which
    // stopAutomaticChecks() knows only the later.
    if (automaticChecks_) return;
    runAutomaticCheck();
}

void UpdateChecker::runAutomaticCheck() {
    checkIfDue();
    QPointer<UpdateChecker> checker(this);
    // The new id replaces that of the timer that has just fired, so stopping cancels the coming
    // check.
    automaticChecks_ = scheduler_->scheduleAfter(kAutomaticCheckPeriod, [checker] {
        if (checker) checker->runAutomaticCheck();
    });
}

void UpdateChecker::stopAutomaticChecks() {
    // A request already sent is not stopped and still reports its result.
    if (automaticChecks_) scheduler_->cancel(*automaticChecks_);
    automaticChecks_.reset();
}

QString UpdateChecker::currentVersion() {
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral("1.0.0") : version;
}

void UpdateChecker::setUpdateCheckStatus(const QString& english, bool store) {
    // Stored in English, so a change of language shows it in the new one.
    if (store) settings_.setValue(QLatin1String(preference_keys::lastUpdateStatus), english);
    const QString status = translatedStatus(english);
    // Compares translated texts, as updateCheckStatus_ holds what is shown. The setting above is
    // written even when the shown text stays the same.
    if (updateCheckStatus_ == status) return;
    updateCheckStatus_ = status;
    emit updateCheckStatusChanged();
}

void UpdateChecker::checkForUpdatesNow() {
    check(Trigger::user);
}

void UpdateChecker::checkIfDue() {
    check(Trigger::automatic);
}

void UpdateChecker::check(Trigger trigger) {
    const bool userInitiated = trigger == Trigger::user;
    // The flag is needed beside the task pointer: a check without a service address has no reply,
    // yet is busy until its scheduled finish.
    if (updateCheckTask_ || isCheckingForUpdates_ || config_.updatesFromDistribution) return;
    const QUrl service = config_.serviceURL;
    // A user's check goes on without an address, so that it ends in a visible failure message.
    if (service.isEmpty() && !userInitiated) return; // nothing to ask, and nobody asked

    const QDateTime now = scheduler_->now();
    // The user's check always asks; the automatic one at most once a day.
    if (!userInitiated) {
        // A missing or invalid date makes the check due. After 23 hours and 59 minutes, 86,340
        // seconds have passed, which is under 86,400, so nothing is asked.
        const QVariant last = settings_.value(QLatin1String(preference_keys::lastUpdateCheck));
        if (last.typeId() == QMetaType::QDateTime && last.toDateTime().isValid() &&
            last.toDateTime().secsTo(now) < kCheckInterval)
            return;
    }
    // Recorded before the network is touched, so a failed check counts for the daily limit too.
    settings_.setValue(QLatin1String(preference_keys::lastUpdateCheck), now);
    lastUpdateCheckDate_ = now;
    emit lastUpdateCheckDateChanged();
    isCheckingForUpdates_ = true;
    emit isCheckingForUpdatesChanged();
    // Not stored, so if the program ends during a check, the next start shows the last stored
    // result instead of "Checking…".
    setUpdateCheckStatus(QString::fromUtf8(kChecking), false);

    if (service.isEmpty()) {
        QPointer<UpdateChecker> model(this);
        // The null reply takes the same path as a failed download, so the status, the message and
        // the end of the busy state come from one place.
        scheduler_->scheduleAfter(std::chrono::nanoseconds::zero(), [model, userInitiated] {
            if (model) model->finishUpdateCheck(nullptr, userInitiated);
        });
        return;
    }
    QNetworkRequest request(service.resolved(QUrl(QString::fromLatin1(kManifestPath))));
    request.setRawHeader("Accept", "application/json");
    // A manifest from a cache could hide a version published since.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // A timeout also ends in finished, so it is handled as a failed check and the busy state is
    // released.
    request.setTransferTimeout(kManifestTimeout);
    QNetworkReply* reply = network_.get(request);
    updateCheckTask_ = reply;
    // A manifest is small; anything larger is not one and is not read to its end.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // Aborting emits finished with an error, so the check fails. The reply is its own receiver
        // here, so this cap stays in force after the destructor disconnects the checker.
        if (received > kManifestLimit) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, userInitiated] { finishUpdateCheck(reply, userInitiated); });
}

void UpdateChecker::finishUpdateCheck(QNetworkReply* reply, bool userInitiated) {
    std::optional<AppUpdateManifest> manifest;
    // The size is tested again because finished may come without the progress handler having
    // stopped a large body.
    if (reply && wasAccepted(reply) && reply->bytesAvailable() <= kManifestLimit)
        manifest = decodeUpdateManifest(reply->read(kManifestLimit + 1));
    // This runs inside the reply's own finished signal, where deleting it directly would destroy
    // the sender during its call.
    if (reply) reply->deleteLater();

    const QString current = currentVersion();
    // A failure leaves availableUpdate_ as it was, so an offer found earlier stays open.
    if (!manifest) {
        setUpdateCheckStatus(QString::fromUtf8(kLastCheckFailed), true);
        if (userInitiated)
            emit userMessage(true,
                             tr("Unable to check for updates right now. Please try again later."));
    } else if (compareVersions(manifest->version, current) > 0) {
        availableUpdate_ = AvailableAppUpdate{QUuid::createUuid(), manifest->version,
                                              manifest->downloadURL, manifest->message};
        emit availableUpdateChanged();
        setUpdateCheckStatus(QString::fromUtf8(kUpdateAvailable).arg(manifest->version), true);
    } else {
        // The offered version is no longer newer than the running one, so the offer is withdrawn;
        // the signal is sent only if there was one.
        if (availableUpdate_) {
            availableUpdate_.reset();
            emit availableUpdateChanged();
        }
        setUpdateCheckStatus(QString::fromUtf8(kUpToDate), true);
        if (userInitiated)
            emit userMessage(false, tr("You're up to date — Quillbrook Reelmend %1.").arg(current));
    }
    // The busy state ends after the result signals. A slot that asks for another check while
    // handling one of them is turned away by the guard in check().
    updateCheckTask_.clear();
    isCheckingForUpdates_ = false;
    emit isCheckingForUpdatesChanged();
}

void UpdateChecker::openAvailableUpdate() {
    // The offer stays after opening; only a dismissal or a later check removes it.
    if (availableUpdate_) desktop_->open(availableUpdate_->downloadURL);
}

void UpdateChecker::dismissAvailableUpdate() {
    if (!availableUpdate_) return;
    // The dismissal is not stored, so the next check that finds a newer version offers it again.
    availableUpdate_.reset();
    emit availableUpdateChanged();
}

} // namespace reelmend
