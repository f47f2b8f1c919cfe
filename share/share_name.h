// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace reelmend {

// The name of the share made from inputURL: its name without the last extension, and without
// the "_fixed" or "_fixed_N" of a repaired movie's name, then "_share.mp4" for number 1 or
// "_share_N.mp4" for a number N from 2 up. "print.avi" and "print_fixed.mov" both give
// "print_share.mp4", so an AVI and its movie share one name.
std::string shareNameFor(const std::filesystem::path& inputURL, unsigned long long number = 1);

// The first of the input's share names with nothing at it (a file, a folder or a dangling
// link) in outputFolder, or in the input's own folder without one.
std::filesystem::path
freeShareURL(const std::filesystem::path& inputURL,
             const std::optional<std::filesystem::path>& outputFolder = std::nullopt);

} // namespace reelmend
