// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_command_line.h"

#include "cli/command_line.h"
#include "cli/option_parsing.h"

#include <charconv>
#include <string>
#include <system_error>

namespace reelmend {
namespace {

// Turns the arguments of reelmend-share into a ShareCommandLine and builds the tool's usage and
// help texts. The parse has two stages: readArguments walks the arguments while a callback only
// notes the raw text of --length, --hold and --height, and afterwards parseLength, parseHold and
// parseHeight turn the noted texts into numbers. A setting that was not given keeps its
// ShareOptions default. Bad input leaves as a UsageError, which carries a Text and so can be shown
// in the user's language.
std::optional<int> parseLength(std::string_view text) {
    if (text == "whole") return std::nullopt;
    for (const int seconds : {60, 30, 15})
        if (text == std::to_string(seconds)) return seconds;
    throw UsageError(tr("--length needs whole, 60, 30 or 15, not '{value}'").arg("value", text));
}

// std::from_chars takes a point as the decimal mark whatever the locale, and no leading space or
// plus sign. It stops at the first character that does not fit, so the end must be checked: "1.5s"
// reads as 1.5 and is refused for the "s" left over. "1e0" is a valid 1; "inf" parses but is out
// of range.
double parseHold(std::string_view text) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Written so that NaN fails too.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !(seconds >= 0 && seconds <= ShareOptions::kLongestHoldSeconds))
        throw UsageError(
            tr("--hold needs a number of seconds from 0 to 3, not '{value}'").arg("value", text));
    return seconds;
}

// Compares the words, not their numeric value, so "1080p" and "0720" are refused.
int parseHeight(std::string_view text) {
    if (text == "1080") return 1080;
    if (text == "720") return 720;
    throw UsageError(tr("--height needs 1080 or 720, not '{value}'").arg("value", text));
}

} // namespace

// The order of the checks decides which error the user sees when several apply: the output folder,
// the length, the hold, the height, and last the lack of files.
ShareCommandLine parseShareCommandLine(std::span<const std::string_view> arguments) {
    ShareCommandLine result;
    // Views into the caller's arguments, unset while the option has not been given. A repeated
    // option overwrites the earlier text and only the last is parsed, so --length 7 --length 15
    // gives 15.
    std::optional<std::string_view> length;
    std::optional<std::string_view> hold;
    std::optional<std::string_view> height;
    const ArgumentsEnd end = readArguments(arguments, result, [&](std::size_t& i) {
        if (const auto seconds =
                optionValue(arguments, i, "--length", tr("--length needs a length"))) {
            length = seconds;
        } else if (const auto held = optionValue(arguments, i, "--hold",
                                                 tr("--hold needs a number of seconds"))) {
            hold = held;
        } else if (const auto lines =
                       optionValue(arguments, i, "--height", tr("--height needs 1080 or 720"))) {
            height = lines;
        } else {
            // Tells readArguments that the argument is none of the three options handled here.
            return false;
        }
        return true;
    });
    // After help or version the inputs may be empty and the noted values stay unparsed, so a
    // caller must look at action before using the rest.
    if (end != ArgumentsEnd::read) {
        result.action = end == ArgumentsEnd::help ? ShareCommandLine::Action::showHelp
                                                  : ShareCommandLine::Action::showVersion;
        return result;
    }
    // Checked only now, so a later --help still wins over a bad value.
    if (result.outputFolder) requireOutputFolder(*result.outputFolder);
    // The nullopt that parseLength returns for "whole" is a setting of its own: it replaces the
    // default length with none.
    if (length) result.share.lengthSeconds = parseLength(*length);
    if (hold) result.share.holdSeconds = parseHold(*hold);
    if (height) result.share.maxHeight = parseHeight(*height);
    if (result.inputs.empty()) throw UsageError(tr("no files given"));
    return result;
}

std::string shareUsageText() {
    // TRANSLATORS: The options and the values whole, 60, 30, 15, 1080 and 720 stay as they
    // are; the words in capitals name what the user gives, as the help below explains them.
    // The second line lines up under the tool's name.
    return tr("Usage: reelmend-share [--length whole|60|30|15] [--hold SECONDS] [--height "
              "1080|720]\n"
              "                      [--output-dir DIR] [--json] [--quiet] FILE...\n")
        .translated();
}

// The defaults and limits (30, 1 and 1080; 0 to 3) are written out in these paragraphs, not taken
// from ShareOptions, so a change there must be repeated here and in the error messages above.
std::string shareHelpText() {
    // The help in paragraphs, so a change to one leaves the others' translations standing.
    const Text paragraphs[] = {
        tr("Makes a small H.264 MP4 that phones, messengers and video sites take from each\n"
           "timelapse FILE: a Motion JPEG AVI, whose frames are found as reelmend-repair\n"
           "finds them (no index needed), or a movie reelmend-repair made. print.avi and\n"
           "print_fixed.mov both become print_share.mp4, or print_share_2.mp4, ... when\n"
           "that name is taken (an existing file is never replaced). FILE is never\n"
           "changed. Frames that do not decode are left out and counted.\n"),
        // TRANSLATORS: The options and the value "whole" stay as they are; their explanations
        // start in the 20th column.
        tr("  --length LENGTH   how long the share plays before the hold: 60, 30 or 15\n"
           "                    seconds at 30 frames per second (evenly spaced frames, the\n"
           "                    first and the last always among them), or whole for every\n"
           "                    frame at the print's own rate (default 30)\n"
           "  --hold SECONDS    show the finished print for SECONDS more at the end, 0 to 3\n"
           "                    (default 1)\n"
           "  --height LINES    at most 1080 or 720 lines high, the aspect kept, never\n"
           "                    enlarged (default 1080)\n"
           "  --output-dir DIR  write the MP4s into DIR instead of beside each FILE\n"
           "  --json            print one JSON object per file instead of a line of text;\n"
           "                    a name that is not UTF-8 also comes as Base64 in\n"
           "                    \"inputBytes\" and \"outputBytes\"\n"
           "  --quiet           show no progress bar\n"
           "  -h, --help        show this help and exit\n"
           "  --version         show the version and exit\n"),
        tr("On a terminal a progress bar shows on standard error, naming the file and, with\n"
           "several, its place (\"[3/12] print.avi\"); a last line then sums them up.\n"),
        tr("Ctrl-C (SIGINT), SIGTERM, SIGHUP or SIGQUIT stops the share and removes the\n"
           "unfinished MP4; a further signal does not end the tool before it is removed.\n"),
        tr("Exit status: 0 when every file was shared, 1 when any failed or a result could\n"
           "not be written to standard output, 2 for bad usage, 130 when interrupted (the\n"
           "file being shared leaves nothing behind).\n"),
    };
    return shareUsageText() + joinParagraphs(paragraphs);
}

} // namespace reelmend
