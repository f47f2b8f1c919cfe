// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ffmpeg_fixtures.h"
#include "tests/support/movie_reader.h"
#include "tests/support/temp_dir.h"
#include "tool_process.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Runs the share tool as a separate process on small videos made on the spot and checks its exit
// status, both output streams and the files it leaves. Each test fills its own scratch folder,
// runs the tool there through the helpers of tool_process.h, then compares the folder's names with
// the exact set expected, so a stray or unfinished file fails it. Runs with plain files as output
// check exact text; progress, summary and signals need the pseudo-terminal runs.
class ShareToolTest : public testing::Test {
protected:
    // The tool prints the working folder as the OS reports it, with any links resolved.
    std::string path(const std::string& relative) const {
        // Only the folder goes through canonical, which throws for a missing path; the file named
        // by relative need not exist.
        return (fs::canonical(scratch.path()) / relative).string();
    }

    Names namesIn(const std::string& relative = ".") const {
        Names names;
        // Not recursive: a subfolder such as out counts as one name, and what is in it is not
        // looked at.
        for (const auto& entry : fs::directory_iterator(scratch / relative))
            names.insert(entry.path().filename().string());
        return names;
    }

    // A real Motion JPEG AVI of 96x64 pixels at 10 fps, and its repaired movie beside it.
    void makePrint(const std::string& name, int frames) const {
        makeMJPEGAVI(scratch / (name + ".avi"),
                     {.width = 96, .height = 64, .framesPerSecond = 10, .frameCount = frames});
    }

    TempDir scratch;
};

TEST_F(ShareToolTest, SharesAVIsAndRepairedMoviesBesideThemOrInTheOutputFolder) {
    makePrint("a", 40);
    // ASSERT, because the share run below takes the a_fixed.mov made here as its second input.
    ASSERT_EQ(runProgram({REELMEND_REPAIR_TOOL, "--quiet", (scratch / "a.avi").string()}), 0);
    // 40 frames at 10 fps plus half a second of hold (5 frames) give 45 frames, or 4.50 sec. Both
    // inputs lead to the name a_share.mp4, so the second gets _2.
    const ToolOutcome outcome =
        runTool({"--length", "whole", "--hold", "0.5", "a.avi", "a_fixed.mov"}, scratch.path());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "a.avi -> " + path("a_share.mp4") + ": 96x64, 45 frames, 4.50 sec\n" +
                               "a_fixed.mov -> " + path("a_share_2.mp4") +
                               ": 96x64, 45 frames, 4.50 sec\n");
    EXPECT_EQ(outcome.err, ""); // stderr is no terminal here, so no progress bar
    // Counts the packets in the file itself, so the check does not rest on the number the tool
    // prints.
    EXPECT_EQ(readVideoStream(scratch / "a_share_2.mp4").packets.size(), 45u);

    // The folder has to exist beforehand: a missing one is a usage error, as the "nowhere" case
    // further down shows.
    fs::create_directory(scratch / "out");
    const ToolOutcome json =
        runTool({"--json", "--output-dir=out", "--length", "15", "--height", "720", "a.avi"},
                scratch.path());
    EXPECT_EQ(json.exitCode, 0);
    // The 40 frames and 30 held ones make 70, and 70 / 30 per second is 2.333 seconds. The height
    // of 720 does not enlarge the 64 pixel picture, and a_share.mp4 needs no number because the
    // name is still free in out.
    EXPECT_EQ(json.out, R"({"input":"a.avi","output":")" + path("out/a_share.mp4") +
                            R"(","width":96,"height":64,"frameCount":70,"heldFrames":30,)"
                            R"("skippedFrames":0,"duration":2.3333333333333335})"
                            "\n");
    EXPECT_EQ(namesIn(), (Names{"a.avi", "a_fixed.mov", "a_share.mp4", "a_share_2.mp4", "out"}));
}

TEST_F(ShareToolTest, ReportsEachFailureAndGoesOnWithTheNextFile) {
    makePrint("good", 5);
    std::ofstream(scratch / "notes.avi") << "plain text, not a video\n";
    const std::string failures =
        "notes.avi: This file is neither a timelapse AVI nor a QuickTime movie.\n"
        "missing.avi: The video file could not be opened.\n";

    // The good file comes last, so its share proves that the run went on after two failures. Its 5
    // frames and 30 held ones make 35, and 35 / 30 is 1.17 sec. One failure is enough for status
    // 1.
    const ToolOutcome plain = runTool({"notes.avi", "missing.avi", "good.avi"}, scratch.path());
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_EQ(plain.out,
              "good.avi -> " + path("good_share.mp4") + ": 96x64, 35 frames, 1.17 sec\n");
    EXPECT_EQ(plain.err, failures);

    const ToolOutcome json = runTool({"--json", "notes.avi", "missing.avi"}, scratch.path());
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(
        json.out,
        R"({"input":"notes.avi","error":"This file is neither a timelapse AVI nor a QuickTime movie."})"
        "\n"
        R"({"input":"missing.avi","error":"The video file could not be opened."})"
        "\n");
    // With --json a failure is reported twice, as an object on stdout and as the same plain line
    // on stderr.
    EXPECT_EQ(json.err, failures);
    EXPECT_EQ(namesIn(), (Names{"good.avi", "good_share.mp4", "notes.avi"}));
}

TEST_F(ShareToolTest, FileSizeLimitFailsTheFileAndLeavesNothing) {
    makePrint("a", 30);
    // The limit is 4096 bytes. Passing it raises SIGXFSZ, which kills a process by default, so
    // status 1 with the system's message also shows that the tool survives the signal and cleans
    // up.
    const ToolOutcome outcome = runTool({"a.avi"}, scratch.path(), 4096);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "a.avi: File too large\n");
    EXPECT_EQ(namesIn(), (Names{"a.avi"}));
}

TEST_F(ShareToolTest, ResultsThatCannotBeWrittenMakeTheStatusOne) {
    makePrint("a", 3);
    // Each write to /dev/full fails with ENOSPC. The share itself succeeds, so a_share.mp4 stays
    // and only the lost result line makes the status 1.
    const ToolOutcome outcome = runTool({"a.avi"}, scratch.path(), std::nullopt, "/dev/full");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err,
              "reelmend-share: cannot write to standard output: No space left on device\n");
    EXPECT_EQ(namesIn(), (Names{"a.avi", "a_share.mp4"}));
}

TEST_F(ShareToolTest, BadUsageExitsWithTwoAndSharesNothing) {
    makePrint("a", 3);
    // No arguments at all, an unknown option, three values outside the accepted ones and a missing
    // output folder. Apart from the first, each case names a usable a.avi, so only the usage can
    // be at fault.
    const std::vector<std::string> cases[] = {
        {},
        {"--bogus", "a.avi"},
        {"--length", "20", "a.avi"},
        {"--hold", "4", "a.avi"},
        {"--height", "480", "a.avi"},
        {"--output-dir", "nowhere", "a.avi"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ToolOutcome outcome = runTool(args, scratch.path());
        EXPECT_EQ(outcome.exitCode, 2);
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(outcome.err.starts_with("reelmend-share: ")) << outcome.err;
        EXPECT_NE(outcome.err.find("\nUsage: reelmend-share "), std::string::npos) << outcome.err;
    }
    // One check after the loop covers all cases, since a share made by any of them would still be
    // here.
    EXPECT_EQ(namesIn(), (Names{"a.avi"}));

    // Text that was asked for goes to stdout with status 0, while the usage after an error goes to
    // stderr with status 2.
    const ToolOutcome version = runTool({"--version"}, scratch.path());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "reelmend-share " REELMEND_VERSION "\n");
    const ToolOutcome help = runTool({"--help"}, scratch.path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: reelmend-share ")) << help.out;
}

TEST_F(ShareToolTest, SeveralFilesOnATerminalShowProgressAndAreSummedUp) {
    makePrint("a", 20);
    makePrint("b", 10);
    // c.avi is never made, so the third file fails and the status is 1. With a hold of 0 the
    // summary counts just 20 + 10 = 30 frames.
    TerminalToolRun run({"--hold", "0", "a.avi", "b.avi", "c.avi"}, scratch.path());
    const ToolOutcome outcome = run.finish();
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find("\r[1/3] a.avi [#...."), std::string::npos) << outcome.err;
    // The first of 20 frames is 5 percent.
    EXPECT_NE(outcome.err.find("  5%  1/20 frames"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("\r[2/3] b.avi ["), std::string::npos) << outcome.err;
    EXPECT_TRUE(std::regex_search(
        outcome.err,
        std::regex("c.avi: The video file could not be opened.\n"
                   "Done: 2 files shared, 1 failed, 30 frames in [0-9]+\\.[0-9] s\n$")))
        << outcome.err;
}

// The tool stands still at its first progress bar (the terminal's output is held) while the
// signals arrive: the MP4 is being written then. A second signal does not end the tool before
// the unfinished file is gone, and the next file is never started.
TEST_F(ShareToolTest, SignalsCancelTheShareAndLeaveNothingBehind) {
    makePrint("a", 20);
    makePrint("later", 3);
    // Each round needs the folder as the one before found it, which the check of the names at the
    // end of the loop ensures.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        TerminalToolRun run({"a.avi", "later.avi"}, scratch.path(), true);
        // Has to come before the look at the .partial file, which might not exist yet while the
        // tool is starting.
        run.waitUntilBlockedWriting();
        EXPECT_TRUE(fs::exists(scratch / "a_share.mp4.partial"));
        for (int i = 0; i < 2; ++i) {
            run.sendSignal(signal);
            // A signal that is already pending is not queued again, so without this wait the two
            // could merge into one.
            run.waitUntilDelivered(signal);
        }
        // finish() reads until the terminal closes, so the held output has to flow again first.
        run.resumeOutput();
        const ToolOutcome outcome = run.finish();
        EXPECT_FALSE(outcome.killed);
        // The same status for all four signals, not 128 plus the number of each: SIGTERM would
        // give 143 that way.
        EXPECT_EQ(outcome.exitCode, 130);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find("a.avi: The share was cancelled.\n"), std::string::npos)
            << outcome.err;
        EXPECT_EQ(outcome.err.find("later.avi"), std::string::npos) << outcome.err;
        EXPECT_EQ(namesIn(), (Names{"a.avi", "later.avi"}));
    }
}

// The same file shared in German: the usage error, its line, a failure of the share pipeline
// and the summary are German; the JSON stays English.
TEST_F(ShareToolTest, SpeaksTheUsersLanguageButJSONStaysEnglish) {
    ASSERT_TRUE(localeInstalled("de_DE.UTF-8")) << "scripts/setup generates it";
    const ToolLanguage german{"de_DE.UTF-8", ""};
    makePrint("good", 5);
    std::ofstream(scratch / "notes.avi") << "plain text, not a video\n";

    const ToolOutcome usage =
        runTool({"--length", "7", "good.avi"}, scratch.path(), {}, {}, german);
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.err.starts_with("reelmend-share: --length erwartet whole, 60, 30 oder 15, "
                                      "nicht „7“\nAufruf: reelmend-share "))
        << usage.err;
    EXPECT_TRUE(usage.err.ends_with("„reelmend-share --help“ liefert weitere Informationen.\n"))
        << usage.err;

    // On a terminal because the summary is not printed when stderr is a plain file, as the exact
    // stderr checks above show.
    TerminalToolRun run({"good.avi", "notes.avi"}, scratch.path(), false, german);
    const ToolOutcome outcome = run.finish();
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out,
              "good.avi -> " + path("good_share.mp4") + ": 96x64, 35 Bilder, 1,17 Sek.\n");
    // The seconds have a decimal comma here, where the English summary has a point.
    EXPECT_TRUE(std::regex_search(
        outcome.err,
        std::regex("notes.avi: Diese Datei ist weder ein Zeitraffer-AVI noch ein QuickTime-Film.\n"
                   "Fertig: 1 Datei zum Teilen aufbereitet, 1 fehlgeschlagen, 35 Bilder in "
                   "[0-9]+,[0-9] s\n$")))
        << outcome.err;

    const ToolOutcome json = runTool({"--json", "notes.avi"}, scratch.path(), {}, {}, german);
    EXPECT_EQ(json.out, R"({"input":"notes.avi","error":)"
                        R"("This file is neither a timelapse AVI nor a QuickTime movie."})"
                        "\n");
}

} // namespace
} // namespace reelmend::test
