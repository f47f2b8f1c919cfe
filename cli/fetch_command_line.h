// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/option_parsing.h"
#include "engine/engine_types.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reelmend {

// What the user asked reelmend-fetch for; its inputs are printers (host names or addresses).
struct FetchCommandLine : CommonArguments {
    enum class Action { fetch, list, watch, discover, showHelp, showVersion };

    Action action = Action::fetch;
    bool deleteAfter = false;
    bool trust = false;
    std::optional<std::filesystem::path> accessCodeFile;
    std::uint16_t ftpsPort = 990;
    std::uint16_t mqttPort = 8883;
    std::optional<FrameRate> frameRate;

    friend bool operator==(const FetchCommandLine&, const FetchCommandLine&) = default;
};

// Parses the arguments after the program name. --help and --version end the parse where they
// stand. Throws UsageError for an unknown option, two of --list, --watch and --discover, a port
// that is not 1 to 65535, a bad frame rate, a missing or non-folder DIR, a printer name that
// could be read as something else (blanks, control characters, a leading "-"), or no printer
// (except with --discover, and with --watch, which then reads printers.conf).
FetchCommandLine parseFetchCommandLine(std::span<const std::string_view> arguments);

// In the user's language, each line ending in a newline.
std::string fetchUsageText();
std::string fetchHelpText();

} // namespace reelmend
