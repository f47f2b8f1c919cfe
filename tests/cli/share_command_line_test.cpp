// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"
#include "cli/share_command_line.h"
#include "cli/share_report_format.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelmend {
namespace {

using Args = std::vector<std::string_view>;

// Sets only the inputs and share options. The remaining fields keep their defaults, so a case
// built from this alone expects the parser to leave them as they were.
ShareCommandLine shareOf(std::vector<std::filesystem::path> inputs, ShareOptions share = {}) {
    ShareCommandLine line;
    line.inputs = std::move(inputs);
    line.share = share;
    return line;
}

TEST(ShareCommandLineTest, AcceptsWellFormedArguments) {
    // The folder option accepts only an existing folder, so the test uses one the system provides.
    // The arguments are views into this path's text, so it must outlive the cases.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    // The matching arguments mix "--name value" with "--name=value" and put options between the
    // two files, whose order must be kept. The word "whole" becomes an empty lengthSeconds, not a
    // number.
    ShareCommandLine everything =
        shareOf({"a.avi", "b_fixed.mov"},
                {.lengthSeconds = std::nullopt, .holdSeconds = 2.5, .maxHeight = 720});
    everything.json = true;
    everything.quiet = true;
    everything.outputFolder = folder;
    // The matching arguments put --length 7 before --help. That length is refused in an ordinary
    // run, yet here the request for help must win without a UsageError.
    ShareCommandLine help;
    help.action = ShareCommandLine::Action::showHelp;

    const struct {
        Args args;
        ShareCommandLine expected;
    } cases[] = {
        {{"a.avi"}, shareOf({"a.avi"})},
        {{"--length", "whole", "--hold=2.5", "--json", "a.avi", "--quiet", "--height", "720",
          "--output-dir", folder.c_str(), "b_fixed.mov"},
         everything},
        {{"--length=60", "a.avi"}, shareOf({"a.avi"}, {.lengthSeconds = 60})},
        {{"--length", "15", "--hold", "0", "a.avi"},
         shareOf({"a.avi"}, {.lengthSeconds = 15, .holdSeconds = 0})},
        {{"--hold", "3", "a.avi"}, shareOf({"a.avi"}, {.holdSeconds = 3})},
        {{"--", "--json"}, shareOf({"--json"})},
        // --help stops the parse, so what follows it is never judged.
        {{"--length", "7", "--help", "--bogus"}, help},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(parseShareCommandLine(c.args), c.expected);
    }
}

TEST(ShareCommandLineTest, RefusesBadUsageSayingWhatIsWrong) {
    // The hold cases sit on different sides of the 0 to 3 range: 3.5 is above it and -1 below. The
    // value nan is refused although it parses as a floating-point number in C, and 1s is refused
    // for its trailing letter. Good options without a file are still an error.
    const struct {
        Args args;
        std::string message;
    } cases[] = {
        {{}, "no files given"},
        {{"--length", "whole"}, "no files given"},
        {{"--bogus", "a.avi"}, "unknown option '--bogus'"},
        {{"--watch", "a.avi"}, "unknown option '--watch'"},
        {{"--length", "20", "a.avi"}, "--length needs whole, 60, 30 or 15, not '20'"},
        {{"a.avi", "--length"}, "--length needs a length"},
        {{"--hold", "3.5", "a.avi"}, "--hold needs a number of seconds from 0 to 3, not '3.5'"},
        {{"--hold=-1", "a.avi"}, "--hold needs a number of seconds from 0 to 3, not '-1'"},
        {{"--hold", "nan", "a.avi"}, "--hold needs a number of seconds from 0 to 3, not 'nan'"},
        {{"--hold", "1s", "a.avi"}, "--hold needs a number of seconds from 0 to 3, not '1s'"},
        {{"--height", "480", "a.avi"}, "--height needs 1080 or 720, not '480'"},
        {{"--output-dir", "/no/such/folder", "a.avi"},
         "'/no/such/folder' is not an existing folder"},
        {{"--output-dir=", "a.avi"}, "--output-dir needs a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        try {
            parseShareCommandLine(c.args);
            // Reached only when the parser returns without throwing. The failure is not fatal, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            // The expected message is a std::string, so this compares text. Two plain char
            // pointers would be compared by address.
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(ShareReportFormatTest, LinesAndJSON) {
    // The 930 frames include the 30 held ones, and at 30 frames a second they last 31 seconds. The
    // held count is expected in the JSON but not in the plain line.
    ShareResult result;
    result.outputURL = "/v/print_share.mp4";
    result.width = 1920;
    result.height = 1080;
    result.frameCount = 930;
    result.heldFrames = 30;
    result.duration = 31;
    EXPECT_EQ(shareSuccessLine("print.avi", result),
              "print.avi -> /v/print_share.mp4: 1920x1080, 930 frames, 31.00 sec");
    EXPECT_EQ(shareSuccessJSON("print.avi", result),
              R"({"input":"print.avi","output":"/v/print_share.mp4","width":1920,"height":1080,)"
              R"("frameCount":930,"heldFrames":30,"skippedFrames":0,"duration":31})");

    // The same result is reused with single counts to check both singular forms. One frame lasts
    // 1/30 second, or 0.0333, which prints as 0.03.
    result.skippedFrames = 1;
    result.frameCount = 1;
    result.duration = 1.0 / 30;
    EXPECT_EQ(shareSuccessLine("print.avi", result),
              "print.avi -> /v/print_share.mp4: 1920x1080, 1 frame, 0.03 sec "
              "(1 frame that did not decode skipped)");
    result.skippedFrames = 3;
    EXPECT_TRUE(
        shareSuccessLine("print.avi", result).ends_with("(3 frames that did not decode skipped)"));
    // Only the presence of the Base64 field is checked, which shows that share reports also keep
    // the exact bytes of a name that is not UTF-8.
    EXPECT_NE(shareSuccessJSON("caf\xe9.avi", result).find(R"("inputBytes":"Y2Fm6S5hdmk=")"),
              std::string::npos);
}

} // namespace
} // namespace reelmend
