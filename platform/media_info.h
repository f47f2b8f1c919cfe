// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <optional>

namespace reelmend {

// Reads facts about a movie file.
class MediaInfo {
public:
    virtual ~MediaInfo() = default;

    // The container's duration in seconds, only when it is finite and above zero.
    virtual std::optional<double> durationSeconds(const QUrl& movie) = 0;
};

} // namespace reelmend
