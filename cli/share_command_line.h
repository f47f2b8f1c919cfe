// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/option_parsing.h"
#include "share/share_options.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reelmend {

// What the user asked reelmend-share for; its inputs are AVIs and repaired movies.
struct ShareCommandLine : CommonArguments {
    enum class Action { share, showHelp, showVersion };

    Action action = Action::share;
    ShareOptions share;

    friend bool operator==(const ShareCommandLine&, const ShareCommandLine&) = default;
};

// Parses the arguments after the program name. --help and --version end the parse where they
// stand. Throws UsageError for an unknown option, a length other than whole, 60, 30 or 15, a
// hold that is not 0 to 3 seconds, a height other than 1080 or 720, a missing or non-folder
// DIR, or no files.
ShareCommandLine parseShareCommandLine(std::span<const std::string_view> arguments);

// In the user's language, each line ending in a newline.
std::string shareUsageText();
std::string shareHelpText();

} // namespace reelmend
