// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/media_info.h"

namespace reelmend {

// Reads a movie's duration from its container with libavformat.
class LibavMediaInfo final : public MediaInfo {
public:
    std::optional<double> durationSeconds(const QUrl& movie) override;
};

} // namespace reelmend
