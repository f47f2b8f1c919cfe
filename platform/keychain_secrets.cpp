// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keychain_secrets.h"

#include <QFileInfo>
#include <qt6keychain/keychain.h>

namespace reelmend {
namespace {

// How libsecret, GIO and QtKeychain's KWallet backend word a missing session bus or a missing
// Secret Service; they report it as OtherError, so the words are all there is to tell it from a
// store that is there but refused.
constexpr const char* kNoStoreSigns[] = {
    // No session bus, and no display to start one or no way to start it
    "Cannot autolaunch D-Bus",
    "autolaunch a dbus-daemon",
    "dbus-launch",
    "Cannot spawn a message bus",
    // A bus address with nothing behind it
    "Could not connect",
    "Failed to connect to socket",
    "org.freedesktop.DBus.Error.NoServer",
    "org.freedesktop.DBus.Error.FileNotFound",
    "org.freedesktop.DBus.Error.Disconnected",
    "D-Bus is not running",
    // A bus, but no Secret Service or KWallet on it, or one that failed to start
    "org.freedesktop.DBus.Error.ServiceUnknown",
    "was not provided by any .service files",
    "org.freedesktop.DBus.Error.Spawn",
};

bool meansNoStore(const QKeychain::Job& job) {
    switch (job.error()) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return true;
    case QKeychain::OtherError:
        break;
    default:
        return false;
    }
    const QString words = job.errorString();
    for (const char* sign : kNoStoreSigns)
        if (words.contains(QLatin1String(sign))) return true;
    return false;
}

// Whether a session bus is there to ask, without asking it: the address QtKeychain and libsecret
// would use.
bool sessionBusLikely() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

KeychainSecrets::KeychainSecrets()
    : busLikely_(sessionBusLikely())
    , context_(std::make_unique<QObject>()) {}

KeychainSecrets::~KeychainSecrets() = default;

bool KeychainSecrets::isPersistent() const {
    if (store_ == Store::Unknown) return busLikely_;
    return store_ == Store::Present;
}

void KeychainSecrets::store(const QString& key, const QString& secret,
                            std::function<void(bool)> done) {
    known_.insert(key, secret);
    if (store_ == Store::Missing) return answerLater([done] { done(true); });
    auto* job = new QKeychain::WritePasswordJob(QLatin1String(kServiceName));
    job->setKey(key);
    job->setTextData(secret);
    run(job, [this, done](const QKeychain::Job& answer) {
        // Without a store, the copy in memory is all there is to keep.
        done(answer.error() == QKeychain::NoError || store_ == Store::Missing);
    });
}

void KeychainSecrets::read(const QString& key, std::function<void(std::optional<QString>)> done) {
    const auto found = known_.constFind(key);
    if (found != known_.constEnd()) {
        const std::optional<QString> secret = *found;
        return answerLater([done, secret] { done(secret); });
    }
    if (store_ == Store::Missing) return answerLater([done] { done(std::nullopt); });
    auto* job = new QKeychain::ReadPasswordJob(QLatin1String(kServiceName));
    job->setKey(key);
    run(job, [this, key, done](const QKeychain::Job& answer) {
        if (answer.error() != QKeychain::NoError) return done(std::nullopt);
        const QString secret = static_cast<const QKeychain::ReadPasswordJob&>(answer).textData();
        // A store or remove made while the store was being asked is newer than this answer.
        if (!known_.contains(key)) known_.insert(key, secret);
        done(secret);
    });
}

void KeychainSecrets::remove(const QString& key, std::function<void()> done) {
    known_.insert(key, std::nullopt);
    if (store_ == Store::Missing) return answerLater(std::move(done));
    auto* job = new QKeychain::DeletePasswordJob(QLatin1String(kServiceName));
    job->setKey(key);
    run(job, [done](const QKeychain::Job&) { done(); });
}

void KeychainSecrets::run(QKeychain::Job* job,
                          std::function<void(const QKeychain::Job&)> answered) {
    // A plain-text fallback would put the secret in a settings file.
    job->setInsecureFallback(false);
    // The job deletes itself once it has answered, so one still running when this object goes
    // finishes on its own; the connection through context_ goes with this object.
    job->setAutoDelete(true);
    QObject::connect(job, &QKeychain::Job::finished, context_.get(),
                     [this, answered = std::move(answered)](QKeychain::Job* finished) {
                         learnFrom(*finished);
                         answered(*finished);
                     });
    job->start(); // starts from the event loop, so no answer comes before this call returns
}

void KeychainSecrets::answerLater(std::function<void()> answer) {
    QMetaObject::invokeMethod(context_.get(), std::move(answer), Qt::QueuedConnection);
}

void KeychainSecrets::learnFrom(const QKeychain::Job& job) {
    if (store_ != Store::Unknown) return;
    store_ = meansNoStore(job) ? Store::Missing : Store::Present;
}

} // namespace reelmend
