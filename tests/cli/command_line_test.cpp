// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelmend {
namespace {

using Args = std::vector<std::string_view>;
using Action = CommandLine::Action;

CommandLine repairOf(std::vector<std::filesystem::path> inputs) {
    CommandLine line;
    line.inputs = std::move(inputs);
    return line;
}

TEST(CommandLineTest, AcceptsWellFormedArguments) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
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
    watchBriefly.settle = std::chrono::milliseconds(300);
    watchBriefly.outputFolder = folder;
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
        ASSERT_NO_THROW(parsed = parseCommandLine(args));
        // showHelp and showVersion carry the options seen before them; only the action counts.
        if (expected.action != Action::repair)
            EXPECT_EQ(parsed.action, expected.action);
        else
            EXPECT_EQ(parsed, expected);
    }
}

TEST(CommandLineTest, RefusesBadUsageWithAReason) {
    const std::string kBadSettle = "--settle needs a number of seconds from 0.1 to 86400, not '";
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
    };
    for (const auto& [args, reason] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        try {
            parseCommandLine(args);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), reason);
        }
    }
}

} // namespace
} // namespace reelmend
