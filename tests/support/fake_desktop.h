// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop.h"
#include "platform/media_info.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace reelmend::test {

// Records what the desktop was asked to do, in order, as "open <path>" and "reveal <path>".
class FakeDesktop final : public Desktop {
public:
    void open(const QUrl& url) override {
        requests.append(QStringLiteral("open ") +
                        (url.isLocalFile() ? url.toLocalFile() : url.toString()));
        if (onRequest) onRequest();
    }
    void reveal(const QUrl& file) override {
        requests.append(QStringLiteral("reveal ") + file.toLocalFile());
        if (onRequest) onRequest();
    }

    // As when the opener is missing or no application handles the file.
    void failOpen(const QUrl& url) const {
        if (openFailedHandler()) openFailedHandler()(url);
    }

    QStringList requests;
    std::function<void()> onRequest; // lets a test look at the model at that moment
};

// Durations by path; a path without one has no readable duration.
class FakeMediaInfo final : public MediaInfo {
public:
    std::optional<double> durationSeconds(const QUrl& movie) override {
        ++reads;
        const auto found = durations.constFind(movie.toLocalFile());
        if (found == durations.constEnd()) return std::nullopt;
        return *found;
    }

    QMap<QString, double> durations;
    int reads = 0;
};

} // namespace reelmend::test
