// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/secrets.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

namespace QKeychain {
class Job;
}

namespace reelmend {

// Secrets in the desktop's secret store (the Secret Service of GNOME Keyring or KWallet) through
// QtKeychain, under the service name "Reelmend". What this run stored, read or removed is also
// kept in memory, so a store that refuses later still serves this run. Where the desktop has no
// store at all, secrets live in memory only and isPersistent() turns false; no secret is ever
// written to a file of ours or logged. Answers come on the main thread, after the call returns;
// answers still pending when this object goes are dropped.
class KeychainSecrets final : public Secrets {
public:
    static constexpr char kServiceName[] = "Reelmend";

    KeychainSecrets();
    ~KeychainSecrets() override;
    KeychainSecrets(const KeychainSecrets&) = delete;
    KeychainSecrets& operator=(const KeychainSecrets&) = delete;

    bool isPersistent() const override;
    void store(const QString& key, const QString& secret, std::function<void(bool)> done) override;
    void read(const QString& key, std::function<void(std::optional<QString>)> done) override;
    void remove(const QString& key, std::function<void()> done) override;

private:
    enum class Store { Unknown, Present, Missing };

    void run(QKeychain::Job* job, std::function<void(const QKeychain::Job&)> answered);
    void answerLater(std::function<void()> answer);
    void learnFrom(const QKeychain::Job& job);

    Store store_ = Store::Unknown;
    bool busLikely_ = false; // the cheap guess until the store first answers
    // The last value this run knows for a key; an empty optional marks a key removed this run.
    QHash<QString, std::optional<QString>> known_;
    // Receives the jobs' answers; going with this object, it drops those still pending.
    std::unique_ptr<QObject> context_;
};

} // namespace reelmend
