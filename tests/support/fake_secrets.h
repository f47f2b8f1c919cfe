// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/secrets.h"

#include <QMap>
#include <deque>

namespace reelmend::test {

// Secrets in memory. Answers come at once, or, with holdAnswers set, wait until the test calls
// answerPending(), as a store that is slow to answer (or that prompts the user) would. With
// refuse set, the store refuses every call, as a locked keyring the user did not open does.
class FakeSecrets final : public Secrets {
public:
    bool isPersistent() const override { return persistent; }

    void store(const QString& key, const QString& secret, std::function<void(bool)> done) override {
        answer([this, key, secret, done] {
            if (!refuse) values.insert(key, secret);
            done(!refuse);
        });
    }
    void read(const QString& key, std::function<void(std::optional<QString>)> done) override {
        answer([this, key, done] {
            const auto found = values.constFind(key);
            if (refuse || found == values.constEnd()) return done(std::nullopt);
            done(*found);
        });
    }
    void remove(const QString& key, std::function<void()> done) override {
        answer([this, key, done] {
            if (!refuse) values.remove(key);
            done();
        });
    }

    // Runs the held answers in the order they were asked for, and those they ask for in turn.
    void answerPending() {
        while (!pending_.empty()) {
            const std::function<void()> next = std::move(pending_.front());
            pending_.pop_front();
            next();
        }
    }
    std::size_t pendingCount() const { return pending_.size(); }

    QMap<QString, QString> values; // what the store holds, by key
    bool persistent = true;
    bool holdAnswers = false;
    bool refuse = false;

private:
    void answer(std::function<void()> work) {
        if (holdAnswers)
            pending_.push_back(std::move(work));
        else
            work();
    }

    std::deque<std::function<void()>> pending_;
};

} // namespace reelmend::test
