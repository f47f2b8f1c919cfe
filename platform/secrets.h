// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace reelmend {

// Small secrets (a printer's access code) kept by the desktop's secret store, never in the
// settings file. The store answers later, on the main thread; each call's callback runs exactly
// once. Where the desktop has no store, secrets are kept in memory for as long as the
// application runs, and isPersistent() says so.
class Secrets {
public:
    virtual ~Secrets() = default;

    // Whether a stored secret outlives this run of the application.
    virtual bool isPersistent() const = 0;
    // done(true) once the secret is kept (in the store, or for this run only without one).
    virtual void store(const QString& key, const QString& secret,
                       std::function<void(bool)> done) = 0;
    // The secret kept under key, or nothing when there is none or the store refused.
    virtual void read(const QString& key, std::function<void(std::optional<QString>)> done) = 0;
    // Forgets the secret; done runs whether or not there was one.
    virtual void remove(const QString& key, std::function<void()> done) = 0;
};

} // namespace reelmend
