// SPDX-License-Identifier: GPL-3.0-or-later
#include "mjpeg_avi_file.h"
#include "tests/support/temp_dir.h"
#include "tool_process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <locale.h>
#include <regex>
#include <set>
#include <string>
#include <unistd.h>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Drives the repair tool from outside: the tests fill a scratch folder with generated AVIs and
// junk files, run the tool there as a process, and check its exit code, its two output streams and
// the names left on disk. Plain runs hand back their outcome in one step. Runs on a terminal or in
// the background are steered while they go on, by waiting for output, sending signals and then
// finishing to collect the outcome. The statuses checked are 0 for success, 1 when something
// failed, 2 for bad usage and 130 for a repair cut short.
class RepairToolTest : public testing::Test {
protected:
    // The tool prints the working folder as the OS reports it, with any links resolved.
    fs::path root() const { return fs::canonical(scratch.path()); }

    // A movie as the tool names it for an input given relative to the working folder.
    std::string movie(const std::string& relative) const { return relative; }

    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the tool starts.
    void writeText(const std::string& name, const std::string& text) const {
        std::ofstream(scratch / name) << text;
    }

    // Returns a set, so the order in which the folder is read does not matter. Hidden names and
    // leftovers such as a ".partial" file are included, which is why comparing the whole set shows
    // that nothing extra was left. Subfolders are named but not entered.
    Names namesIn(const std::string& relative = ".") const {
        Names names;
        for (const auto& entry : fs::directory_iterator(scratch / relative))
            names.insert(entry.path().filename().string());
        return names;
    }

    TempDir scratch;
};

TEST_F(RepairToolTest, RepairsEachFileBesideItsAVI) {
    // Three frames at 10 per second last 0.30 sec, the figure expected below.
    writeMJPEGAVI(scratch / "a.avi", {.frameCount = 3, .rate = 10});
    fs::create_directory(scratch / "sub");
    // An odd frame size puts a pad byte after each frame, which the tool must step over. 5 / 30 is
    // 0.1667, printed as 0.17.
    writeMJPEGAVI(scratch / "sub/b.avi", {.frameCount = 5, .frameSize = 101, .rate = 30});

    const ToolOutcome first = runTool({"a.avi", "sub/b.avi"}, scratch.path());
    EXPECT_EQ(first.exitCode, 0);
    // Results come in the order of the arguments.
    EXPECT_EQ(first.out, "a.avi -> " + movie("a_fixed.mov") + ": 3 frames, 0.30 sec\n" +
                             "sub/b.avi -> " + movie("sub/b_fixed.mov") + ": 5 frames, 0.17 sec\n");
    EXPECT_EQ(first.err, ""); // stderr is no terminal here, so no progress bar
    EXPECT_EQ(namesIn(), (Names{"a.avi", "a_fixed.mov", "sub"}));
    EXPECT_EQ(namesIn("sub"), (Names{"b.avi", "b_fixed.mov"}));

    std::ifstream movieFile(scratch / "a_fixed.mov", std::ios::binary);
    std::string head(8, '\0');
    movieFile.read(head.data(), 8);
    // A QuickTime file starts with a four-byte size and then the type of its first atom. The
    // string starts as eight zero bytes, so a movie that could not be read fails here as well.
    EXPECT_EQ(head.substr(4), "ftyp");

    // An earlier movie is never overwritten.
    const ToolOutcome second = runTool({"a.avi"}, scratch.path());
    // a_fixed.mov is taken by the first run, so the new movie gets the number 2.
    EXPECT_EQ(second.out, "a.avi -> " + movie("a_fixed_2.mov") + ": 3 frames, 0.30 sec\n");
}

TEST_F(RepairToolTest, RepairsEveryAVIInTheFoldersGivenEachOnce) {
    writeMJPEGAVI(scratch / "a.avi"); // a file named itself keeps its place
    fs::create_directories(scratch / "card/sub");
    fs::create_directories(scratch / "card/.Trashes");
    fs::create_directory(scratch / "empty");
    writeMJPEGAVI(scratch / "card/b.AVI");
    writeMJPEGAVI(scratch / "card/sub/c.avi");
    writeMJPEGAVI(scratch / "card/.Trashes/d.avi");
    writeText("card/notes.txt", "not a video\n");

    // c.avi is named before its folder and keeps that place. "card" then adds only b.AVI, and
    // "card/" adds nothing.
    const ToolOutcome outcome =
        runTool({"a.avi", "card/sub/c.avi", "empty", "card", "card/"}, scratch.path());
    // The empty folder alone makes the status 1, although three files were repaired.
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.out, "a.avi -> " + movie("a_fixed.mov") + ": 3 frames, 0.30 sec\n" +
                               "card/sub/c.avi -> " + movie("card/sub/c_fixed.mov") +
                               ": 3 frames, 0.30 sec\n" + "card/b.AVI -> " +
                               movie("card/b_fixed.mov") + ": 3 frames, 0.30 sec\n");
    EXPECT_EQ(outcome.err, "No AVI files in empty.\n");
    // The suffix replaces the extension whatever its case: b.AVI becomes b_fixed.mov.
    EXPECT_EQ(namesIn("card"), (Names{".Trashes", "b.AVI", "b_fixed.mov", "notes.txt", "sub"}));
    // The AVI in the hidden folder gets no movie.
    EXPECT_EQ(namesIn("card/.Trashes"), (Names{"d.avi"}));

    // With --json the empty folder is a failure on stdout too.
    const ToolOutcome json = runTool({"--json", "empty"}, scratch.path());
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_EQ(json.out, R"({"input":"empty","error":"No AVI files in empty."})"
                        "\n");
}

TEST_F(RepairToolTest, SkipRepairedKeepsTheEarlierMovieSoAScriptCanRunAgain) {
    writeMJPEGAVI(scratch / "a.avi", {.frameCount = 3, .rate = 10});
    writeMJPEGAVI(scratch / "b.avi", {.frameCount = 4, .rate = 10});
    // Stops the test on failure, because the rest needs this movie to exist.
    ASSERT_EQ(runTool({"a.avi"}, scratch.path()).exitCode, 0);
    const ToolOutcome again = runTool({"--skip-repaired", "a.avi", "b.avi"}, scratch.path());
    EXPECT_EQ(again.exitCode, 0);
    // An already repaired file still gets a line, in its place among the arguments, and does not
    // change the status.
    EXPECT_EQ(again.out, "already repaired: a.avi -> " + movie("a_fixed.mov") + "\n" +
                             "b.avi -> " + movie("b_fixed.mov") + ": 4 frames, 0.40 sec\n");
    const ToolOutcome json = runTool({"--skip-repaired", "--json", "b.avi"}, scratch.path());
    // A reused movie's record has "reused" in place of the frame count and duration, since no
    // repair took place.
    EXPECT_EQ(json.out, "{\"input\":\"b.avi\",\"output\":\"" + movie("b_fixed.mov") +
                            "\",\"reused\":true}\n");
    // Two runs with the option, and still one movie for each AVI.
    EXPECT_EQ(namesIn(), (Names{"a.avi", "a_fixed.mov", "b.avi", "b_fixed.mov"}));
    // Without it, every run makes another movie, as before.
    ASSERT_EQ(runTool({"a.avi"}, scratch.path()).exitCode, 0);
    EXPECT_TRUE(namesIn().count("a_fixed_2.mov"));
}

TEST_F(RepairToolTest, WritesIntoTheOutputFolder) {
    writeMJPEGAVI(scratch / "a.avi");
    fs::create_directory(scratch / "out");

    const ToolOutcome outcome = runTool({"--output-dir", "out", "a.avi"}, scratch.path());
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, "a.avi -> " + movie("out/a_fixed.mov") + ": 3 frames, 0.30 sec\n");
    // Nothing is written beside the AVI once an output folder is given.
    EXPECT_EQ(namesIn(), (Names{"a.avi", "out"}));
    EXPECT_EQ(namesIn("out"), (Names{"a_fixed.mov"}));
}

TEST_F(RepairToolTest, ReportsEachFailureAndGoesOnWithTheNextFile) {
    writeText("notes.avi", "plain text, not a RIFF file\n");
    // 2 frames at 4 per second last 0.50 sec.
    writeMJPEGAVI(scratch / "good.avi", {.frameCount = 2, .rate = 4});
    const std::string failures = "notes.avi: This file is not a supported AVI video.\n"
                                 "missing.avi: The AVI file could not be opened.\n";

    // The good file comes last, so it is repaired only if the tool goes on after both failures.
    const ToolOutcome plain = runTool({"notes.avi", "missing.avi", "good.avi"}, scratch.path());
    EXPECT_EQ(plain.exitCode, 1);
    EXPECT_EQ(plain.out, "good.avi -> " + movie("good_fixed.mov") + ": 2 frames, 0.50 sec\n");
    // Failures go to standard error and results to standard output, so a script can separate the
    // two.
    EXPECT_EQ(plain.err, failures);

    // The same inputs again, so the good file's second movie is numbered 2.
    const ToolOutcome json =
        runTool({"--json", "notes.avi", "missing.avi", "good.avi"}, scratch.path());
    EXPECT_EQ(json.exitCode, 1);
    // With JSON on, failures are records on standard output too, and one line per input keeps the
    // order of the arguments.
    EXPECT_EQ(json.out,
              R"({"input":"notes.avi","error":"This file is not a supported AVI video."})"
              "\n"
              R"({"input":"missing.avi","error":"The AVI file could not be opened."})"
              "\n"
              R"({"input":"good.avi","output":")" +
                  movie("good_fixed_2.mov") +
                  R"(","frameCount":2,"duration":0.5,"skippedFrames":0,"resynchronised":false,)"
                  R"("frameRateAssumed":false})"
                  "\n");
    // The plain lines on standard error are the same with and without JSON.
    EXPECT_EQ(json.err, failures);
}

TEST_F(RepairToolTest, FileSizeLimitFailsTheFileInsteadOfKillingTheTool) {
    // 40 frames of 1000 bytes make about 40,000 bytes, well over the limit of 8192 set for the
    // tool below.
    writeMJPEGAVI(scratch / "a.avi", {.frameCount = 40, .frameSize = 1000});
    // By default, writing past this limit raises SIGXFSZ, which ends the process. The tool has to
    // see a failed write instead, or there would be no message and no exit code.
    const ToolOutcome outcome = runTool({"a.avi"}, scratch.path(), 8192);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "a.avi: File too large\n");
    // The part written before the limit was reached is removed.
    EXPECT_EQ(namesIn(), (Names{"a.avi"}));
}

TEST_F(RepairToolTest, BadUsageExitsWithTwoAndRepairsNothing) {
    writeMJPEGAVI(scratch / "a.avi");
    // No arguments, an unknown option, an option without its value, an output folder that does not
    // exist, a file where a folder is needed, and a rate of zero. Wherever arguments are given,
    // a.avi is among them and could be repaired.
    const std::vector<std::string> cases[] = {
        {},
        {"--bogus", "a.avi"},
        {"a.avi", "--output-dir"},
        {"--output-dir", "nowhere", "a.avi"},
        {"--output-dir", "a.avi", "a.avi"},
        {"--frame-rate", "0", "a.avi"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ToolOutcome outcome = runTool(args, scratch.path());
        EXPECT_EQ(outcome.exitCode, 2);
        // Standard output stays empty, so a script never takes the usage text for results.
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(outcome.err.starts_with("reelmend-repair: ")) << outcome.err;
        // The leading newline makes sure that the usage starts on a line of its own, after the
        // error.
        EXPECT_NE(outcome.err.find("\nUsage: reelmend-repair "), std::string::npos) << outcome.err;
    }
    // Checked once after all rows, since a movie made by any of them would still be here.
    EXPECT_EQ(namesIn(), (Names{"a.avi"}));
}

TEST_F(RepairToolTest, PrintsVersionAndHelp) {
    const ToolOutcome version = runTool({"--version"}, scratch.path());
    EXPECT_EQ(version.exitCode, 0);
    // The version is a macro that expands to a string literal and is joined with its neighbours
    // when compiled.
    EXPECT_EQ(version.out, "reelmend-repair " REELMEND_VERSION "\n");

    const ToolOutcome help = runTool({"--help"}, scratch.path());
    EXPECT_EQ(help.exitCode, 0);
    // Help that was asked for goes to standard output with status 0, while the usage after an
    // error goes to standard error with status 2.
    EXPECT_TRUE(help.out.starts_with("Usage: reelmend-repair ")) << help.out;
    EXPECT_EQ(help.err, "");
}

TEST_F(RepairToolTest, ShowsProgressOnATerminalUnlessQuiet) {
    writeMJPEGAVI(scratch / "a.avi", {.frameCount = 50});
    for (const bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "--quiet" : "default");
        // The second pass needs the name free again, or its movie would be a_fixed_2.mov. On the
        // first pass there is nothing to remove, which is no error.
        fs::remove(scratch / "a_fixed.mov");
        TerminalToolRun run(quiet ? std::vector<std::string>{"--quiet", "a.avi"}
                                  : std::vector<std::string>{"a.avi"},
                            scratch.path());
        const ToolOutcome outcome = run.finish();
        EXPECT_EQ(outcome.exitCode, 0);
        // The result line is the same with and without --quiet: 50 frames at the default 10 per
        // second last 5.00 sec.
        EXPECT_EQ(outcome.out, "a.avi -> " + movie("a_fixed.mov") + ": 50 frames, 5.00 sec\n");
        if (quiet) {
            EXPECT_EQ(outcome.err, "");
        } else {
            // Drawn at the first frame, then blanked before the result line is printed.
            EXPECT_TRUE(outcome.err.starts_with("\r[.....")) << outcome.err;
            // One frame of 50 is 2%, so this is the very first bar.
            EXPECT_NE(outcome.err.find("  2%  1/50 frames"), std::string::npos) << outcome.err;
            // The stream must end with a return, a run of spaces and another return, which leaves
            // the line empty and the cursor at its start.
            EXPECT_TRUE(std::regex_search(outcome.err, std::regex("\r +\r$"))) << outcome.err;
        }
    }
}

TEST_F(RepairToolTest, SeveralFilesOnATerminalAreNamedAndSummedUp) {
    writeMJPEGAVI(scratch / "a.avi", {.frameCount = 50});
    writeMJPEGAVI(scratch / "b.avi", {.frameCount = 30});
    // Fails, so the summary has to count repaired and failed files apart.
    writeText("c.avi", "not a video\n");
    TerminalToolRun run({"a.avi", "b.avi", "c.avi"}, scratch.path());
    const ToolOutcome outcome = run.finish();
    EXPECT_EQ(outcome.exitCode, 1);
    // With several inputs, each bar starts with the file's place and name. A single file's bar, as
    // in the test before, has no such label.
    EXPECT_NE(outcome.err.find("\r[1/3] a.avi [....."), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("\r[2/3] b.avi ["), std::string::npos) << outcome.err;
    // 50 and 30 frames add up to 80, and the failed file adds none. The time differs from run to
    // run, so only its form is matched. The failure line stands directly before the summary, with
    // no remains of a bar between them.
    EXPECT_TRUE(std::regex_search(
        outcome.err,
        std::regex("c.avi: This file is not a supported AVI video.\n"
                   "Done: 2 files repaired, 1 failed, 80 frames in [0-9]+\\.[0-9] s\n$")))
        << outcome.err;
}

// A printer whose files claim a wrong rate: the movies are retimed, frame for frame.
TEST_F(RepairToolTest, FrameRateGivenReplacesTheAVIsOwn) {
    writeMJPEGAVI(scratch / "a.avi", {.frameCount = 3, .rate = 10});
    // A rate of 0 gives no usable frame rate, so the tool assumes 24: 3 / 24 is 0.125, printed as
    // 0.12.
    writeMJPEGAVI(scratch / "none.avi", {.frameCount = 3, .rate = 0});
    const ToolOutcome own = runTool({"a.avi", "none.avi"}, scratch.path());
    EXPECT_EQ(own.out, "a.avi -> " + movie("a_fixed.mov") + ": 3 frames, 0.30 sec\n" +
                           "none.avi -> " + movie("none_fixed.mov") +
                           ": 3 frames, 0.12 sec (frame rate unknown, 24 fps used)\n");

    // 3 frames at 30000/1001 per second last 3 × 1001 / 30000 = 0.1001 seconds.
    const ToolOutcome given =
        runTool({"--json", "--frame-rate", "30000/1001", "a.avi", "none.avi"}, scratch.path());
    EXPECT_EQ(given.exitCode, 0);
    // These are the second movies of both files. With a rate given, nothing is assumed even for
    // none.avi, so frameRateAssumed is false for both.
    for (const std::string name : {"a_fixed_2.mov", "none_fixed_2.mov"})
        EXPECT_NE(given.out.find(movie(name) + R"(","frameCount":3,"duration":0.1001,)"
                                               R"("skippedFrames":0,"resynchronised":false,)"
                                               R"("frameRateAssumed":false})"),
                  std::string::npos)
            << given.out;
}

TEST_F(RepairToolTest, InterruptCancelsTheRepairAndLeavesNothingBehind) {
    // Large enough that the copy is far from done when the first progress is drawn.
    writeMJPEGAVI(scratch / "big.avi", {.frameCount = 4000, .frameSize = 20'000});
    // Waits behind the big file, to show that an interrupt also stops the files that have not
    // started.
    writeMJPEGAVI(scratch / "later.avi");
    // The default action of each of these signals ends the process, so an exit with a code of its
    // own shows that the tool handles them.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        TerminalToolRun run({"big.avi", "later.avi"}, scratch.path());
        ASSERT_NE(run.readTerminal(), ""); // the first progress: the movie is being written
        // A movie is written under this name until it is complete, so its final name never stands
        // for half a movie.
        EXPECT_TRUE(fs::exists(scratch / "big_fixed.mov.partial"));
        run.sendSignal(signal);
        const ToolOutcome outcome = run.finish();

        EXPECT_FALSE(outcome.killed);
        EXPECT_EQ(outcome.exitCode, 130);
        EXPECT_EQ(outcome.out, "");
        // Searched for, not compared whole, because the progress bars are in the same stream.
        EXPECT_NE(outcome.err.find("big.avi: The repair was cancelled.\n"), std::string::npos)
            << outcome.err;
        EXPECT_EQ(outcome.err.find("later.avi"), std::string::npos) << outcome.err;
        // The next pass uses the same folder, so a leftover ".partial" here would also satisfy its
        // check that writing had begun.
        EXPECT_EQ(namesIn(), (Names{"big.avi", "later.avi"}));
    }
}

// A second signal while the repair stops does not kill the tool before its unfinished movie
// is gone. The tool stands still at its first progress bar (the terminal's output is held)
// while both signals arrive.
TEST_F(RepairToolTest, SecondSignalWaitsUntilNothingIsLeft) {
    writeMJPEGAVI(scratch / "a.avi", {.frameCount = 50});
    // The last argument holds the terminal's output back, so the tool blocks when it draws its
    // first bar.
    TerminalToolRun run({"a.avi"}, scratch.path(), true);
    // Must come before the signals and the check below: only now is it certain that the repair has
    // begun and cannot run on to its end.
    run.waitUntilBlockedWriting();
    EXPECT_TRUE(fs::exists(scratch / "a_fixed.mov.partial"));
    for (int i = 0; i < 2; ++i) {
        run.sendSignal(SIGTERM);
        // Two pending signals of the same number merge into one. Waiting until each is delivered
        // makes sure that the tool really gets the second.
        run.waitUntilDelivered(SIGTERM);
    }
    // The tool is still stuck in its write, so it could not end if its output stayed held.
    run.resumeOutput();
    const ToolOutcome outcome = run.finish();
    EXPECT_FALSE(outcome.killed);
    EXPECT_EQ(outcome.exitCode, 130);
    // Neither a movie nor its partial file remains.
    EXPECT_EQ(namesIn(), (Names{"a.avi"}));
}

TEST_F(RepairToolTest, OutputFolderMovedDuringTheRepairReceivesTheMovie) {
    writeMJPEGAVI(scratch / "a.avi", {.frameCount = 20});
    fs::create_directory(scratch / "out");
    TerminalToolRun run({"--output-dir", "out", "a.avi"}, scratch.path(), true);
    // Holds the tool in the middle of the repair, so that the rename surely falls between the
    // start of the movie and its end.
    run.waitUntilBlockedWriting();
    fs::rename(scratch / "out", scratch / "moved");
    run.resumeOutput();
    const ToolOutcome outcome = run.finish();
    // Losing the folder's old name is not a failure. 20 frames at 10 per second give the 2.00 sec
    // below.
    EXPECT_EQ(outcome.exitCode, 0);
    // Where the movie really is, found through the folder it was written in.
    EXPECT_EQ(outcome.out, "a.avi -> " + (root() / "moved/a_fixed.mov").string() +
                               ": 20 frames, 2.00 sec\n");
    // The old folder name must not be created again.
    EXPECT_EQ(namesIn(), (Names{"a.avi", "moved"}));
    EXPECT_EQ(namesIn("moved"), (Names{"a_fixed.mov"}));
}

// Names whose movie name fits the 255-byte limit but whose "<movie>.partial" would not.
TEST_F(RepairToolTest, LongestNamesAreRepaired) {
    // "_fixed.mov" adds 10 bytes and ".partial" 8. A stem of 238 gives a movie name of 248 and a
    // partial name of 256, one byte too long. A stem of 245 gives a movie name of exactly 255.
    for (const std::size_t stemLength : {238u, 245u}) {
        SCOPED_TRACE(stemLength);
        const std::string stem(stemLength, 'p');
        writeMJPEGAVI(scratch / (stem + ".avi"));
        const ToolOutcome outcome = runTool({stem + ".avi"}, scratch.path());
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
        EXPECT_EQ(namesIn(), (Names{stem + ".avi", stem + "_fixed.mov"}));
        // Both files go, so that the next length finds an empty folder and its set of names is
        // exact.
        fs::remove(scratch / (stem + ".avi"));
        fs::remove(scratch / (stem + "_fixed.mov"));
    }
}

TEST_F(RepairToolTest, JSONNamesFilesWhoseNamesAreNotUTF8Exactly) {
    // In UTF-8 the byte E9 must be followed by two continuation bytes. Here a '.' follows, so the
    // name is not valid text and cannot go into JSON as it stands.
    const std::string name = "caf\xe9.avi"; // Latin-1, as an old camera might write it
    writeMJPEGAVI(scratch / name, {.frameCount = 2, .rate = 4});
    const ToolOutcome outcome = runTool({"--json", name, "gon\xe9.avi"}, scratch.path());
    EXPECT_EQ(outcome.exitCode, 1);
    // Each record is one line, so the first newline separates the repaired file from the failed
    // one.
    const std::string repaired = outcome.out.substr(0, outcome.out.find('\n'));
    EXPECT_TRUE(repaired.starts_with(R"({"input":"caf\ufffd.avi","inputBytes":"Y2Fm6S5hdmk=",)" +
                                     std::string(R"("output":")")))
        << repaired;
    // The movie's name takes over the odd byte, so the output needs the second field as well.
    EXPECT_NE(repaired.find(R"(_fixed.mov","outputBytes":")"), std::string::npos) << repaired;
    // A failure names its input in the same two ways.
    EXPECT_EQ(outcome.out.substr(outcome.out.find('\n') + 1),
              R"({"input":"gon\ufffd.avi","inputBytes":"Z29u6S5hdmk=",)"
              R"("error":"The AVI file could not be opened."})"
              "\n");
    // On disk the movie keeps the original byte; the replacement is for the JSON text alone.
    EXPECT_TRUE(fs::exists(scratch / "caf\xe9_fixed.mov"));
}

TEST_F(RepairToolTest, ResultsThatCannotBeWrittenMakeTheStatusOne) {
    writeMJPEGAVI(scratch / "a.avi");
    // Opening /dev/full works, but every write to it fails with "no space left". The nullopt
    // leaves the file size without a limit.
    const ToolOutcome outcome = runTool({"a.avi"}, scratch.path(), std::nullopt, "/dev/full");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err,
              "reelmend-repair: cannot write to standard output: No space left on device\n");
    // The movie was finished and stays. Only the report of it was lost, and the status of 1 tells
    // a script so.
    EXPECT_EQ(namesIn(), (Names{"a.avi", "a_fixed.mov"}));
}

// Files present at start, a file copied in slowly, one that fails, one with a movie already,
// and a signal while the watch waits.
TEST_F(RepairToolTest, WatchRepairsWhatIsThereThenEachFileOnceItHasSettled) {
    fs::create_directories(scratch / "in/sub");
    fs::create_directories(scratch / "in/.hidden");
    fs::create_directory(scratch / "out");
    writeMJPEGAVI(scratch / "in/a.avi");
    writeMJPEGAVI(scratch / "in/sub/b.avi");
    // Must never be repaired: neither the lines nor the names checked below have room for it.
    writeMJPEGAVI(scratch / "in/.hidden/h.avi");
    writeMJPEGAVI(scratch / "in/old.avi");
    // Only the number 2 exists, without an old_fixed.mov. It still counts as old.avi's movie, and
    // its content plays no part.
    writeText("out/old_fixed_2.mov", "an earlier movie");
    writeText("in/broken.avi", "plain text, not a RIFF file\n");
    // Kept outside the watched folder, so that only the slow copy of it is found.
    writeMJPEGAVI(scratch / "source.avi", {.frameCount = 40, .frameSize = 500});

    // The settle time of 0.5 seconds is longer than the 0.1 seconds between two pieces below, so
    // each piece starts the wait anew.
    BackgroundToolRun run({"--watch", "in", "--output-dir", "out", "--settle", "0.5"},
                          scratch.path());
    // The broken file and the one already repaired give no line here, so these two are all that
    // the first pass prints.
    EXPECT_EQ(run.waitForLines(2), "in/a.avi -> " + movie("out/a_fixed.mov") +
                                       ": 3 frames, 0.30 sec\n" + "in/sub/b.avi -> " +
                                       movie("out/b_fixed.mov") + ": 3 frames, 0.30 sec\n");

    // Copied in ten pieces over a second, each written and closed on its own.
    std::ifstream source(scratch / "source.avi", std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    const std::string bytes((std::istreambuf_iterator<char>(source)), {});
    // Adding 1 makes ten pieces enough. With a plain division, a remainder would need an eleventh.
    const std::size_t piece = bytes.size() / 10 + 1;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        // Opened, appended to and closed for every piece, so a closed file alone must not count as
        // a finished one.
        std::ofstream(scratch / "in/slow.avi", std::ios::binary | std::ios::app)
            << bytes.substr(at, piece);
        ::usleep(100'000);
        // Checked after each pause. Neither the movie nor its partial file may exist while the
        // copy still grows.
        EXPECT_EQ(namesIn("out"), (Names{"a_fixed.mov", "b_fixed.mov", "old_fixed_2.mov"}));
    }
    const std::string lines = run.waitForLines(3);
    // 40 frames at 10 per second show that the whole file was repaired, not its first pieces. The
    // leading newline ties the match to a full line.
    EXPECT_TRUE(lines.ends_with("\nin/slow.avi -> " + movie("out/slow_fixed.mov") +
                                ": 40 frames, 4.00 sec\n"))
        << lines;

    // The third line is out, so no repair is running and the signal meets a waiting tool. That is
    // the normal way to end a watch, hence the status 0 below.
    run.sendSignal(SIGINT);
    const ToolOutcome outcome = run.finish();
    EXPECT_FALSE(outcome.killed);
    EXPECT_EQ(outcome.exitCode, 0);
    // Still three lines at the end: nothing was repaired twice, and the hidden file and old.avi
    // were left alone.
    EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), 3) << outcome.out;
    // The broken file is reported once, not again as the watch goes on.
    EXPECT_EQ(outcome.err, "in/broken.avi: This file is not a supported AVI video.\n");
    EXPECT_EQ(namesIn("out"),
              (Names{"a_fixed.mov", "b_fixed.mov", "old_fixed_2.mov", "slow_fixed.mov"}));
    EXPECT_EQ(namesIn("in"),
              (Names{".hidden", "a.avi", "broken.avi", "old.avi", "slow.avi", "sub"}));
}

TEST_F(RepairToolTest, SignalDuringAWatchedRepairLeavesNothingBehind) {
    fs::create_directory(scratch / "in");
    // 8000 frames of 20,000 bytes make about 160 MB, which leaves time for the signal to arrive
    // before the copy is done.
    writeMJPEGAVI(scratch / "in/big.avi", {.frameCount = 8000, .frameSize = 20'000});
    // Without an output folder, the movie is written into the watched folder itself.
    BackgroundToolRun run({"--watch", "in", "--settle", "0.1"}, scratch.path());
    // This run has no terminal whose first bar could be awaited, so the partial file shows that
    // the repair has begun. 20,000 waits of 1 ms give the limit of about 20 seconds.
    for (int waited = 0; !fs::exists(scratch / "in/big_fixed.mov.partial"); ++waited) {
        ASSERT_LT(waited, 20'000) << "no repair started within 20 seconds";
        ::usleep(1000);
    }
    run.sendSignal(SIGTERM);
    const ToolOutcome outcome = run.finish();
    EXPECT_FALSE(outcome.killed);
    // A signal in the middle of a repair gives 130, unlike one that comes while the watch is idle.
    EXPECT_EQ(outcome.exitCode, 130);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err, "in/big.avi: The repair was cancelled.\n");
    EXPECT_EQ(namesIn("in"), (Names{"big.avi"}));
}

// Each row's messages in one language; C.UTF-8 keeps the English word for word, and LANGUAGE
// comes before LANG (its decimal mark still follows LANG).
TEST_F(RepairToolTest, SpeaksTheUsersLanguage) {
    writeMJPEGAVI(scratch / "good.avi", {.frameCount = 2, .rate = 4});
    writeText("notes.avi", "plain text, not a RIFF file\n");
    const struct {
        ToolLanguage language;
        std::string usage;   // how bad usage starts
        std::string tryHelp; // and ends
        // Includes the colon, because French puts a space before it.
        std::string line;    // after "good.avi -> MOVIE"
        std::string failure;
        // The bar after the first of two frames, hence 50 percent in every row.
        std::string progress;
        std::string summary; // a pattern
    } cases[] = {
        {{"C.UTF-8", ""},
         "reelmend-repair: unknown option '--bogus'\nUsage: reelmend-repair ",
         "Try 'reelmend-repair --help' for more information.\n",
         ": 2 frames, 0.50 sec\n",
         "notes.avi: This file is not a supported AVI video.\n",
         " 50%  1/2 frames",
         "Done: 1 file repaired, 1 failed, 2 frames in [0-9]+\\.[0-9] s\n$"},
        {{"de_DE.UTF-8", ""},
         "reelmend-repair: unbekannte Option „--bogus“\nAufruf: reelmend-repair ",
         "„reelmend-repair --help“ liefert weitere Informationen.\n",
         ": 2 Bilder, 0,50 Sek.\n",
         "notes.avi: Diese Datei ist kein unterstütztes AVI-Video.\n",
         " 50 %  1/2 Bilder",
         "Fertig: 1 Datei repariert, 1 fehlgeschlagen, 2 Bilder in [0-9]+,[0-9] s\n$"},
        {{"de_DE.UTF-8", "fr"},
         "reelmend-repair: option inconnue « --bogus »\nUsage : reelmend-repair ",
         "Saisissez « reelmend-repair --help » pour plus d'informations.\n",
         " : 2 images, 0,50 s\n",
         "notes.avi : Ce fichier n'est pas une vidéo AVI prise en charge.\n",
         " 50 %  1/2 images",
         "Terminé : 1 fichier réparé, 1 en échec, 2 images en [0-9]+,[0-9] s\n$"},
        {{"es_ES.UTF-8", ""},
         "reelmend-repair: opción desconocida «--bogus»\nUso: reelmend-repair ",
         "Pruebe «reelmend-repair --help» para más información.\n",
         ": 2 fotogramas, 0,50 s\n",
         "notes.avi: Este archivo no es un vídeo AVI compatible.\n",
         " 50 %  1/2 fotogramas",
         "Listo: 1 archivo reparado, 1 fallido, 2 fotogramas en [0-9]+,[0-9] s\n$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.lang + " " + c.language.language);
        // Without the locale the tool could not speak the language, and every comparison in the
        // row would fail for a reason hard to see.
        ASSERT_TRUE(localeInstalled(c.language.lang)) << "scripts/setup generates it";

        // The two empty arguments leave the file size and standard output as they are, so that
        // only the language differs.
        const ToolOutcome usage = runTool({"--bogus"}, scratch.path(), {}, {}, c.language);
        EXPECT_EQ(usage.exitCode, 2);
        EXPECT_TRUE(usage.err.starts_with(c.usage)) << usage.err;
        EXPECT_TRUE(usage.err.ends_with(c.tryHelp)) << usage.err;

        // On a terminal, because the bar and the summary are checked as well.
        TerminalToolRun run({"good.avi", "notes.avi"}, scratch.path(), false, c.language);
        const ToolOutcome outcome = run.finish();
        // Statuses do not depend on the language.
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.out, "good.avi -> " + movie("good_fixed.mov") + c.line);
        EXPECT_NE(outcome.err.find(c.progress), std::string::npos) << outcome.err;
        // Joined into one pattern, so the summary must follow the failure line directly and end
        // the stream.
        EXPECT_TRUE(std::regex_search(outcome.err, std::regex(c.failure + c.summary)))
            << outcome.err;
        // Frees the name, so that the next row's movie is good_fixed.mov again.
        fs::remove(scratch / "good_fixed.mov");
    }
}

// Scripts read the JSON, so its errors stay English, a system error's too, while the lines on
// standard error follow the language.
TEST_F(RepairToolTest, JSONStaysEnglishInAnyLanguage) {
    ASSERT_TRUE(localeInstalled("de_DE.UTF-8")) << "scripts/setup generates it";
    writeMJPEGAVI(scratch / "good.avi", {.frameCount = 2, .rate = 4});
    writeMJPEGAVI(scratch / "big.avi", {.frameCount = 40, .frameSize = 1000});
    fs::create_directory(scratch / "empty");
    // The limit of 8192 bytes lets the two small frames of good.avi through and stops the 40,000
    // bytes of big.avi, which brings in an error worded by the system.
    const ToolOutcome outcome = runTool({"--json", "good.avi", "missing.avi", "empty", "big.avi"},
                                        scratch.path(), 8192, {}, {"de_DE.UTF-8", ""});
    EXPECT_EQ(outcome.exitCode, 1);
    // One record for each input, in the order given. The duration keeps its decimal point, since a
    // German comma would break the JSON.
    EXPECT_EQ(outcome.out,
              R"({"input":"good.avi","output":")" + movie("good_fixed.mov") +
                  R"(","frameCount":2,"duration":0.5,"skippedFrames":0,"resynchronised":false,)"
                  R"("frameRateAssumed":false})"
                  "\n"
                  R"({"input":"missing.avi","error":"The AVI file could not be opened."})"
                  "\n"
                  R"({"input":"empty","error":"No AVI files in empty."})"
                  "\n"
                  R"({"input":"big.avi","error":"File too large"})"
                  "\n");
    // A locale object of its own, so the test process keeps its own language.
    const locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
    // Copied into a string at once, because the C library's text need not outlive the locale freed
    // next.
    const std::string tooLarge = ::strerror_l(EFBIG, german);
    ::freelocale(german);
    // If the system had no German text, both sides of the next check could be English and it would
    // prove nothing.
    EXPECT_NE(tooLarge, "File too large"); // glibc's German, from libc-l10n
    // The same three failures in the same order, now in German. The repaired file adds nothing
    // here.
    EXPECT_EQ(outcome.err, "missing.avi: Die AVI-Datei konnte nicht geöffnet werden.\n"
                           "Keine AVI-Dateien in empty.\n"
                           "big.avi: " +
                               tooLarge + "\n");
}

} // namespace
} // namespace reelmend::test
