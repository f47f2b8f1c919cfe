// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "cli/option_parsing.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <system_error>

namespace reelmend {
namespace {

constexpr std::string_view kSettleOption = "--settle";
constexpr std::string_view kFrameRateOption = "--frame-rate";
constexpr double kShortestSettleSeconds = 0.1;
constexpr double kLongestSettleSeconds = 86400;

std::chrono::milliseconds parseSettle(std::string_view text) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Written so that NaN fails too.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !(seconds >= kShortestSettleSeconds && seconds <= kLongestSettleSeconds))
        throw UsageError(tr("--settle needs a number of seconds from 0.1 to 86400, not '{value}'")
                             .arg("value", text));
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

// A run of decimal digits as a number; nothing when it is empty, holds anything else or passes
// 64 bits.
std::optional<std::uint64_t> digitsValue(std::string_view digits) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const bool allDigits =
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits.empty() || !allDigits || error != std::errc{} ||
        end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

void requireOneWatchedFolder(const CommandLine& line) {
    if (line.inputs.empty()) throw UsageError(tr("--watch needs a folder"));
    if (line.inputs.size() > 1) throw UsageError(tr("--watch takes one folder"));
    std::error_code error;
    if (!std::filesystem::is_directory(line.inputs.front(), error))
        throw UsageError(notAFolderText(line.inputs.front()));
}

} // namespace

FrameRate frameRateOption(std::string_view text) {
    const std::optional<FrameRate> rate = parseFrameRate(text);
    if (!rate)
        throw UsageError(
            tr("--frame-rate needs a rate such as 30, 29.97 or 30000/1001, not '{value}'")
                .arg("value", text));
    return *rate;
}

std::optional<FrameRate> parseFrameRate(std::string_view text) {
    std::optional<std::uint64_t> rate;
    std::optional<std::uint64_t> scale;
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        rate = digitsValue(text.substr(0, slash));
        scale = digitsValue(text.substr(slash + 1));
    } else if (const std::size_t dot = text.find('.'); dot != std::string_view::npos) {
        // 29.97 is 2997 hundredths; up to 18 decimals, so the power of ten fits 64 bits.
        const std::string_view whole = text.substr(0, dot);
        const std::string_view fraction = text.substr(dot + 1);
        if (fraction.size() > 18) return std::nullopt;
        std::string digits(whole);
        digits.append(fraction);
        rate = digitsValue(digits);
        scale = 1;
        for (std::size_t i = 0; i < fraction.size(); ++i) *scale *= 10;
        if (whole.empty() || fraction.empty()) rate.reset();
    } else {
        rate = digitsValue(text);
        scale = 1;
    }
    if (!rate || !scale || *rate == 0 || *scale == 0) return std::nullopt;
    const std::uint64_t g = std::gcd(*rate, *scale);
    if (*rate / g > UINT32_MAX || *scale / g > UINT32_MAX) return std::nullopt;
    return FrameRate{static_cast<std::uint32_t>(*rate / g), static_cast<std::uint32_t>(*scale / g)};
}

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine result;
    std::optional<std::string_view> settle;
    std::optional<std::string_view> frameRate;
    const ArgumentsEnd end = readArguments(arguments, result, [&](std::size_t& i) {
        if (arguments[i] == "--watch") {
            result.watch = true;
        } else if (arguments[i] == "--skip-repaired") {
            result.skipRepaired = true;
        } else if (const auto seconds = optionValue(arguments, i, kSettleOption,
                                                    tr("--settle needs a number of seconds"))) {
            settle = seconds;
        } else if (const auto rate = optionValue(arguments, i, kFrameRateOption,
                                                 tr("--frame-rate needs a rate"))) {
            frameRate = rate;
        } else {
            return false;
        }
        return true;
    });
    if (end != ArgumentsEnd::read) {
        result.action = end == ArgumentsEnd::help ? CommandLine::Action::showHelp
                                                  : CommandLine::Action::showVersion;
        return result;
    }
    // Checked only now, so a later --help still wins over a bad folder or number.
    if (result.outputFolder) requireOutputFolder(*result.outputFolder);
    if (settle) {
        if (!result.watch) throw UsageError(tr("--settle only goes with --watch"));
        result.settle = parseSettle(*settle);
    }
    if (frameRate) result.frameRate = frameRateOption(*frameRate);
    if (result.watch) requireOneWatchedFolder(result);
    if (result.inputs.empty()) throw UsageError(tr("no files given"));
    return result;
}

std::string usageText() {
    // TRANSLATORS: The options stay as they are; the words in capitals name what the user
    // gives, as the help below explains them. The lines after the first line up under the
    // tool's name.
    return tr("Usage: reelmend-repair [--output-dir DIR] [--frame-rate RATE] [--json] [--quiet]\n"
              "                       [--skip-repaired] FILE|FOLDER...\n"
              "       reelmend-repair --watch FOLDER [--settle SECONDS] [--output-dir DIR]\n"
              "                       [--frame-rate RATE] [--json] [--quiet]\n")
        .translated();
}

std::string helpText() {
    // The help in paragraphs, so a change to one leaves the others' translations standing.
    const Text paragraphs[] = {
        // TRANSLATORS: The quoted texts in this paragraph are the ones the tool prints, so
        // they take the same translations; the names in quotes after --json stay English.
        tr("Repairs Motion JPEG timelapse AVIs into new, fully indexed QuickTime movies.\n"
           "Each FILE.avi becomes FILE_fixed.mov, or FILE_fixed_2.mov, FILE_fixed_3.mov, ...\n"
           "when that name is taken (also when it is taken while the movie is written: an\n"
           "existing file is never replaced). The AVI itself is never changed.\n"
           "Frames that are not whole JPEGs are left out and counted, as in\n"
           "\"1795 frames, 59.83 sec (3 damaged frames skipped)\"; damaged chunk headers\n"
           "are passed over. When the AVI gives no frame rate, the line ends in \"(frame\n"
           "rate unknown, 24 fps used)\". --json adds \"skippedFrames\", \"resynchronised\"\n"
           "and \"frameRateAssumed\".\n"),
        tr("A FOLDER stands for every .avi file in it and its subfolders (in any letter\n"
           "case), in name order; names starting with '.' are skipped. A file reached\n"
           "twice is repaired once. A folder with no AVI prints \"No AVI files in\n"
           "FOLDER.\" and counts as a failed file.\n"),
        // TRANSLATORS: The options stay as they are; their explanations start in the 20th
        // column.
        tr("  --output-dir DIR  write the movies into DIR instead of beside each AVI\n"
           "  --frame-rate RATE give every movie RATE frames per second instead of the\n"
           "                    AVI's own: 30, 29.97 or 30000/1001 (the frames are only\n"
           "                    retimed, for printers whose files claim a wrong rate)\n"
           "  --json            print one JSON object per file instead of a line of text;\n"
           "                    a name that is not UTF-8 also comes as Base64 in\n"
           "                    \"inputBytes\" and \"outputBytes\"\n"
           "  --quiet           show no progress bar\n"
           "  --skip-repaired   keep the movie an earlier run made of an AVI (FILE_fixed.mov,\n"
           "                    else the FILE_fixed_N.mov written last) instead of making\n"
           "                    another: \"already repaired\", with \"reused\" in --json\n"
           "  --watch           repair every AVI in FOLDER and its subfolders that has no\n"
           "                    movie yet, then every AVI that appears or changes there,\n"
           "                    until a signal stops the tool\n"
           "  --settle SECONDS  with --watch, repair a file once its size and modification\n"
           "                    time have not changed for SECONDS (0.1 to 86400; default 5)\n"
           "  -h, --help        show this help and exit\n"
           "  --version         show the version and exit\n"),
        tr("On a terminal a progress bar shows on standard error, naming the file and, with\n"
           "several, its place (\"[3/12] print.avi\"); a last line then sums them up.\n"),
        tr("The watch looks again whenever the folder reports a change, and at least every\n"
           "SECONDS, so it also works where change reports do not arrive (network shares).\n"
           "An AVI has a movie when FILE_fixed.mov or FILE_fixed_N.mov is in DIR, or beside\n"
           "it without --output-dir. A file that fails is reported once and tried again\n"
           "only after it changes.\n"),
        tr("Ctrl-C (SIGINT), SIGTERM, SIGHUP or SIGQUIT stops the repair and removes the\n"
           "unfinished movie; a further signal does not end the tool before it is removed.\n"),
        tr("Exit status: 0 when every file was repaired, 1 when any failed, a folder had\n"
           "none or a result could not be written to standard output, 2 for bad usage, 130\n"
           "when interrupted (the file being repaired leaves nothing behind). A watch\n"
           "exits with 0 when a signal stops it between repairs, 130 when the signal cut\n"
           "a repair short, and 1 when the watched folder can no longer be read.\n"),
    };
    return usageText() + joinParagraphs(paragraphs);
}

} // namespace reelmend
