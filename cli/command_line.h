// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/option_parsing.h"
#include "cli/translation.h"
#include "engine/engine_types.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace reelmend {

// What the user asked for on the command line; its inputs are files and folders (with watch,
// one folder).
struct CommandLine : CommonArguments {
    enum class Action { repair, showHelp, showVersion };

    Action action = Action::repair;
    bool watch = false;
    // An AVI with an earlier movie keeps it instead of being repaired again.
    bool skipRepaired = false;
    // The movies' frame rate, in place of the AVIs' own (a lossless retiming).
    std::optional<FrameRate> frameRate;
    // How long a file must keep its size and modification time before the watch repairs it.
    std::chrono::milliseconds settle{5000};

    friend bool operator==(const CommandLine&, const CommandLine&) = default;
};

// Bad usage; text() says what is wrong in one line, and what() says it in English.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(Text text)
        : std::runtime_error(text.english())
        , text_(std::move(text)) {}

    const Text& text() const noexcept { return text_; }

private:
    Text text_;
};

// Parses the arguments after the program name. --help and --version end the parse where they
// stand. Throws UsageError for an unknown option, a missing or non-folder DIR, no files, a
// watch of anything but one folder, a settle time that is not 0.1 to 86400 seconds, or a frame
// rate that is not a positive whole number, decimal or fraction.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

// "30" is 30/1, "29.97" is 2997/100, "30000/1001" stays as it is; the fraction is reduced.
// Nothing for anything else, zero, or a fraction whose reduced terms pass 32 bits.
std::optional<FrameRate> parseFrameRate(std::string_view text);
// The value of --frame-rate, which both tools take; throws UsageError for anything
// parseFrameRate refuses.
FrameRate frameRateOption(std::string_view text);

// In the user's language, each line ending in a newline.
std::string usageText();
std::string helpText();

} // namespace reelmend
