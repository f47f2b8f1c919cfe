// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace reelmend {

// The tool's exit statuses.
constexpr int kExitSuccess = 0;
constexpr int kExitSomeFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInterrupted = 130; // 128 + SIGINT, as shells report an interrupted command

} // namespace reelmend
