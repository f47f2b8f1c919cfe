// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelmend {
namespace {

using Args = std::vector<std::string_view>;
using Action = CommandLine::Action;

// Checks argument parsing with three tables: argument lists that must parse to a given
// CommandLine, lists that must be refused with an exact message, and rate texts that must become a
// given fraction or nothing. Expected results start from repairOf, which sets just the inputs and
// leaves the other fields at their defaults, so a case spells out what its options change. The
// first two tables go through parseCommandLine, the last one through parseFrameRate alone. The
// rows of a table share their assertions, so each loop names its row through SCOPED_TRACE.
CommandLine repairOf(std::vector<std::filesystem::path> inputs) {
    CommandLine line;
    line.inputs = std::move(inputs);
    return line;
}

TEST(CommandLineTest, AcceptsWellFormedArguments) {
    // The accepted cases need a folder that really exists, because the parser refuses others with
    // "is not an existing folder".
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // The argument lists hold string_views, so this joined text needs a named string that outlives
    // the table; a temporary built inside the row would leave its view dangling.
    const std::string folderOption = "--output-dir=" + folder.string();

    CommandLine everything = repairOf({"a.avi", "b.avi"});
    everything.json = true;
    everything.quiet = true;
    everything.outputFolder = folder;
    CommandLine inFolder = repairOf({"a.avi"});
    inFolder.outputFolder = folder;
    CommandLine watch = repairOf({folder});
    watch.watch = true;
    CommandLine watchBriefly = watch;
    // The option counts seconds and the field milliseconds: --settle=0.3 becomes 300.
    watchBriefly.settle = std::chrono::milliseconds(300);
    watchBriefly.outputFolder = folder;
    CommandLine retimed = repairOf({"a.avi"});
    retimed.frameRate = FrameRate{30000, 1001};
    CommandLine watchRetimed = watch;
    // A decimal is taken as written: 29.97 is 2997/100, already in lowest terms, and is not moved
    // to the nearby 30000/1001.
    watchRetimed.frameRate = FrameRate{2997, 100};
    CommandLine help;
    help.action = Action::showHelp;
    CommandLine version;
    version.action = Action::showVersion;

    const struct {
        Args args;
        CommandLine expected;
    } cases[] = {
        {{"a.avi"}, repairOf({"a.avi"})},
        {{"--json", "a.avi", "--quiet", "--output-dir", folder.c_str(), "b.avi"}, everything},
        {{folderOption, "a.avi"}, inFolder},
        {{"--watch", folder.c_str()}, watch},
        {{"--settle=0.3", folder.c_str(), "--output-dir", folder.c_str(), "--watch"}, watchBriefly},
        {{"--frame-rate", "30000/1001", "a.avi"}, retimed},
        {{"--watch", folder.c_str(), "--frame-rate=29.97"}, watchRetimed},
        // File names that look like options.
        {{"--", "--json", "-"}, repairOf({"--json", "-"})},
        {{"--", "--"}, repairOf({"--"})},
        {{"-"}, repairOf({"-"})},
        // --help and --version stop the parse, so what follows them is never judged.
        {{"--help"}, help},
        {{"-h", "--bogus"}, help},
        {{"--output-dir", "/no/such/folder", "--help"}, help},
        {{"--settle", "never", "--help"}, help},
        {{"a.avi", "--version", "--output-dir"}, version},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        CommandLine parsed;
        // A refusal ends the whole test here, since comparing a default CommandLine would only add
        // a misleading second failure.
        ASSERT_NO_THROW(parsed = parseCommandLine(args));
        // showHelp and showVersion carry the options seen before them; only the action counts.
        if (expected.action != Action::repair)
            EXPECT_EQ(parsed.action, expected.action);
        else
            EXPECT_EQ(parsed, expected);
    }
}

TEST(CommandLineTest, RefusesBadUsageWithAReason) {
    // The message quotes the rejected text, so a row appends that text and the closing quote; an
    // empty value ends in "not ''".
    const std::string kBadSettle = "--settle needs a number of seconds from 0.1 to 86400, not '";
    const std::string kBadRate = "--frame-rate needs a rate such as 30, 29.97 or 30000/1001, not '";
    // For --settle and --frame-rate, no value at all gives a short message, while an empty one
    // after "=" is judged as a bad value. --output-dir gives the same message for both. /dev/null
    // exists but is no folder, so its rows show that existence alone is not enough.
    const struct {
        Args args;
        std::string reason;
    } cases[] = {
        {{}, "no files given"},
        {{"--json", "--quiet"}, "no files given"},
        {{"--bogus", "a.avi"}, "unknown option '--bogus'"},
        {{"-x", "a.avi"}, "unknown option '-x'"},
        {{"--output-dirx", "a.avi"}, "unknown option '--output-dirx'"},
        {{"a.avi", "--output-dir"}, "--output-dir needs a folder"},
        {{"--output-dir=", "a.avi"}, "--output-dir needs a folder"},
        {{"--output-dir", "/no/such/folder", "a.avi"},
         "'/no/such/folder' is not an existing folder"},
        {{"--output-dir", "/dev/null", "a.avi"}, "'/dev/null' is not an existing folder"},
        {{"--watch"}, "--watch needs a folder"},
        {{"--watch", "/tmp", "/tmp"}, "--watch takes one folder"},
        {{"--watch", "/dev/null"}, "'/dev/null' is not an existing folder"},
        {{"--settle", "1", "a.avi"}, "--settle only goes with --watch"},
        {{"--watch", "/tmp", "--settle"}, "--settle needs a number of seconds"},
        {{"--watch", "/tmp", "--settle="}, kBadSettle + "'"},
        {{"--watch", "/tmp", "--settle", "0.05"}, kBadSettle + "0.05'"},
        {{"--watch", "/tmp", "--settle", "86401"}, kBadSettle + "86401'"},
        {{"--watch", "/tmp", "--settle", "5s"}, kBadSettle + "5s'"},
        {{"--watch", "/tmp", "--settle", "nan"}, kBadSettle + "nan'"},
        {{"--watch", "/tmp", "--settle", "-1"}, kBadSettle + "-1'"},
        {{"a.avi", "--frame-rate"}, "--frame-rate needs a rate"},
        {{"--frame-rate", "0", "a.avi"}, kBadRate + "0'"},
        {{"--frame-rate=", "a.avi"}, kBadRate + "'"},
        {{"--frame-rate", "30fps", "--watch", "/tmp"}, kBadRate + "30fps'"},
    };
    for (const auto& [args, reason] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        try {
            parseCommandLine(args);
            // Reached when nothing was thrown; without it an accepted row would pass silently.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), reason);
        }
    }
}

TEST(CommandLineTest, FrameRatesAreReducedFractions) {
    // The 32-bit limit applies after reduction: 8589934590/2 passes as 4294967295/1, while
    // 4294967296 has nothing to cancel and fails. Decimals are reduced too: 23.976 is 23976/1000,
    // and dividing both by 8 gives 2997/125.
    const struct {
        std::string_view text;
        std::optional<FrameRate> rate;
    } cases[] = {
        {"30", FrameRate{30, 1}},
        {"29.97", FrameRate{2997, 100}},
        {"23.976", FrameRate{2997, 125}},
        {"30000/1001", FrameRate{30000, 1001}},
        {"60/2", FrameRate{30, 1}},
        {"0.5", FrameRate{1, 2}},
        {"2.500000000000000000", FrameRate{5, 2}}, // the most decimals a rate may have
        {"4294967295/4294967295", FrameRate{1, 1}},
        {"8589934590/2", FrameRate{4294967295, 1}},
        {"4294967296", std::nullopt}, // past 32 bits even reduced
        {"1/4294967296", std::nullopt},
        {"2.5000000000000000000", std::nullopt}, // 19 decimals
        {"0", std::nullopt},
        {"0.0", std::nullopt},
        {"30/0", std::nullopt},
        {"0/1", std::nullopt},
        {"-30", std::nullopt},
        {"+30", std::nullopt},
        {".5", std::nullopt},
        {"30.", std::nullopt},
        {"1e3", std::nullopt},
        {"30/1001/2", std::nullopt},
        {"29.97/2", std::nullopt},
        {" 30", std::nullopt},
        {"nan", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, rate] : cases) {
        SCOPED_TRACE(std::string(text));
        // A bad text gives an empty optional here, not an exception; the UsageError for a bad
        // --frame-rate comes from parseCommandLine.
        EXPECT_EQ(parseFrameRate(text), rate);
    }
}

} // namespace
} // namespace reelmend
