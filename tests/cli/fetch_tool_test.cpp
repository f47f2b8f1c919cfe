// SPDX-License-Identifier: GPL-3.0-or-later
#include "mjpeg_avi_file.h"
#include "tests/support/fake_printer.h"
#include "tests/support/fake_report_server.h"
#include "tests/support/movie_reader.h"
#include "tests/support/ffmpeg_fixtures.h"
#include "tests/support/temp_dir.h"
#include "tool_process.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <set>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// Runs the fetch tool as a separate process against a fake printer and judges it by exit code,
// output, the files in "out" and the printer's log. SetUp prepares folders and environment, then
// starts the printer and fills its card; arguments() reads the printer's port, so it needs that
// printer. A run with --trust stores the printer's key in the test's config folder, and later runs
// in the same test rely on it. Tests that need print reports point unusedPort at a
// FakeReportServer before building arguments, and SlowFetchToolTest throttles the printer so that
// a download can be caught halfway.
constexpr const char* kOlder = "video_2026-12-17_09-00-00.avi";
// With no report to say that its print has ended, this later timelapse is left on the card as
// still recording and only kOlder is fetched.
constexpr const char* kNewer = "video_2026-12-17_10-00-00.avi";

bool sameBytes(const fs::path& a, const fs::path& b) {
    return readFile(a) == readFile(b);
}

// Fetches from a fake printer on loopback, as a user would run the tool: its settings and
// record in the test's own XDG folders, the access code in the environment.
class FetchToolTest : public testing::Test {
protected:
    // GTEST_SKIP returns from this function, so on a machine that lacks a requirement printer
    // stays empty and must not be dereferenced.
    void SetUp() override {
        if (const auto missing = FakePrinter::missingRequirement()) GTEST_SKIP() << *missing;
        // The tool is given "out" as its output folder, and outputNames() iterates it even after
        // runs that fetch nothing; directory_iterator would throw if it did not exist.
        fs::create_directories(scratch / "out");
        ::setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (scratch / "state").c_str(), 1);
        ::setenv("REELMEND_ACCESS_CODE", FakePrinter::kAccessCode, 1);
        // Started here and not in the constructor, so that a derived fixture's constructor can
        // still change options, as SlowFetchToolTest does with maxRate.
        printer.emplace(scratch / "printer", options);
        // 30 frames of 2000 bytes come to about 60 kB, the "60" that the --list check looks for.
        writeMJPEGAVI(scratch / "older.avi", {.frameCount = 30, .frameSize = 2000});
        // Count and size differ from older.avi, so a test can tell which recording it got; the
        // finished-print test counts these 12 frames in the movie.
        writeMJPEGAVI(scratch / "newer.avi", {.frameCount = 12, .frameSize = 999});
        printer->putTimelapse(kOlder, scratch / "older.avi");
        printer->putTimelapse(kNewer, scratch / "newer.avi");
        // Shares its stem with kOlder, so a delete of that timelapse is expected to take this
        // thumbnail along.
        printer->putFile("timelapse/thumbnail/video_2026-12-17_09-00-00.jpg", "jpeg");
    }

    // The ports are read at each call, so a test that replaces unusedPort must do so first. The
    // extra options go before the host, which stays last.
    std::vector<std::string> arguments(std::vector<std::string> extra) const {
        std::vector<std::string> all = {"--output-dir", "out", "--ftps-port",
                                        std::to_string(printer->port()), "--mqtt-port",
                                        std::to_string(unusedPort)};
        all.insert(all.end(), extra.begin(), extra.end());
        all.push_back("127.0.0.1");
        return all;
    }
    ToolOutcome fetch(std::vector<std::string> extra = {}) {
        return runTool(arguments(std::move(extra)), scratch.path());
    }

    // Hidden names are included, because directory_iterator skips only "." and "..". An empty
    // result therefore means that not even a partial download was left.
    Names outputNames() const {
        Names names;
        for (const auto& entry : fs::directory_iterator(scratch / "out"))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Members are destroyed in reverse order, so the printer goes before the folder it works in.
    TempDir scratch;
    FakePrinter::Options options;
    std::optional<FakePrinter> printer;
    // Nothing answers reports here, so the newest timelapse counts as recording.
    std::uint16_t unusedPort = freeLoopbackPort();
};

TEST_F(FetchToolTest, AnUnknownPrinterIsShownAndNothingIsSentUntilItIsTrusted) {
    const ToolOutcome first = fetch();
    EXPECT_EQ(first.exitCode, 1);
    EXPECT_NE(first.err.find(FakePrinter::kSerial), std::string::npos) << first.err;
    EXPECT_NE(first.err.find("--trust"), std::string::npos);
    EXPECT_TRUE(outputNames().empty());
    // FTP sends the user name before the password, so a log without USER shows that the access
    // code was not sent either.
    EXPECT_EQ(printer->log().find("USER"), std::string::npos) << printer->log();

    const ToolOutcome trusted = fetch({"--trust"});
    EXPECT_EQ(trusted.exitCode, 0) << trusted.err;
    EXPECT_NE(trusted.err.find("trusted printer"), std::string::npos);
    std::ifstream known(scratch / "config" / "reelmend" / "known-printers");
    std::string line;
    std::getline(known, line);
    // A known printer is one line: serial, host, then the key hash after "sha256//".
    EXPECT_EQ(line, std::string(FakePrinter::kSerial) + " 127.0.0.1 sha256//" +
                        printer->certificate().keySha256);
}

TEST_F(FetchToolTest, FetchesExactCopiesRepairsThemAndFetchesNothingTwice) {
    const ToolOutcome run = fetch({"--trust"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string movie = std::string("video_2026-12-17_09-00-00_fixed.mov");
    EXPECT_EQ(outputNames(), (Names{kOlder, movie}));
    EXPECT_TRUE(sameBytes(scratch / "out" / kOlder, scratch / "older.avi"));
    // The movie is the one reelmend-repair makes of the same AVI.
    fs::create_directory(scratch / "by-hand");
    // The copy keeps its card name because the movie is named after the AVI; another name would
    // put the result at a different path.
    fs::copy_file(scratch / "older.avi", scratch / "by-hand" / kOlder);
    ASSERT_EQ(runProgram({REELMEND_REPAIR_TOOL, "--quiet", (scratch / "by-hand" / kOlder).string()}),
              0);
    EXPECT_TRUE(sameBytes(scratch / "out" / movie, scratch / "by-hand" / movie));
    // The newest may still be recording: no report says otherwise.
    EXPECT_NE(run.err.find(std::string(kNewer) + " is still recording"), std::string::npos)
        << run.err;
    // Without --delete-after the card keeps both files, the fetched one included.
    EXPECT_TRUE(fs::exists(printer->timelapseFolder() / kNewer));
    EXPECT_TRUE(fs::exists(printer->timelapseFolder() / kOlder));

    // No --trust this time: the key stored by the first run is enough.
    const ToolOutcome again = fetch();
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, "");
    // A repeated download would show up as an extra "_2" name, since a taken local name is not
    // overwritten.
    EXPECT_EQ(outputNames(), (Names{kOlder, movie}));

    const ToolOutcome listed = fetch({"--list"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.out.find(std::string(kOlder) + "  60"), std::string::npos) << listed.out;
    // The state ends its line in the listing, so the newline ties the match to that column.
    EXPECT_NE(listed.out.find("fetched\n"), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("recording\n"), std::string::npos) << listed.out;
}

TEST_F(FetchToolTest, ATakenLocalNameGetsTheNextFreeOneAndAnMP4IsFetchedAsItIs) {
    // Stands in the way under the card's own name. These three bytes must survive, and the
    // download and its movie both take the "_2" stem.
    writeFile(scratch / "out" / kOlder, {1, 2, 3});
    printer->putFile("timelapse/video_2026-12-17_08-00-00.mp4", "not repaired");
    const ToolOutcome run = fetch({"--trust", "--json"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(outputNames(), (Names{kOlder, "video_2026-12-17_09-00-00_2.avi",
                                    "video_2026-12-17_09-00-00_2_fixed.mov",
                                    "video_2026-12-17_08-00-00.mp4"}));
    EXPECT_EQ(readFile(scratch / "out" / kOlder), (Bytes{1, 2, 3}));
    // The size is the length of the text "not repaired": 3 + 1 + 8 = 12 bytes.
    EXPECT_NE(run.out.find("\"card\":\"video_2026-12-17_08-00-00.mp4\",\"size\":12,"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\"frameCount\":30"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"state\":\"recording\""), std::string::npos) << run.out;
}

TEST_F(FetchToolTest, DeletesOnlyWhatIsSafelyHere) {
    const ToolOutcome run = fetch({"--trust", "--delete-after"});
    EXPECT_EQ(run.exitCode, 0) << run.err << printer->log();
    EXPECT_FALSE(fs::exists(printer->timelapseFolder() / kOlder));
    EXPECT_FALSE(fs::exists(printer->thumbnailFolder() / "video_2026-12-17_09-00-00.jpg"));
    EXPECT_TRUE(fs::exists(printer->timelapseFolder() / kNewer)); // still recording
    EXPECT_TRUE(sameBytes(scratch / "out" / kOlder, scratch / "older.avi"));
}

TEST_F(FetchToolTest, AFailedLocalWriteDeletesNothingAndLeavesNothingVisible) {
    // A disk that takes only a few bytes per file: the download fails.
    const ToolOutcome run =
        runTool(arguments({"--trust", "--delete-after"}), scratch.path(), 1000);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(fs::exists(printer->timelapseFolder() / kOlder));
    // A hidden partial file may remain; what must not appear is a name without the leading dot,
    // which would pass for a finished download.
    for (const std::string& name : outputNames()) EXPECT_EQ(name.front(), '.') << name;
}

TEST_F(FetchToolTest, AWrongAccessCodeIsSaidAndFetchesNothing) {
    ::setenv("REELMEND_ACCESS_CODE", "87654321", 1);
    // --trust settles the key question, so the access code is the one thing left to be refused.
    const ToolOutcome run = fetch({"--trust"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("did not accept the access code"), std::string::npos) << run.err;
    // The refused code must not be echoed in the error output.
    EXPECT_EQ(run.err.find("87654321"), std::string::npos);
    EXPECT_TRUE(outputNames().empty());
}

TEST_F(FetchToolTest, AChangedKeyIsRefusedBeforeTheAccessCodeIsSent) {
    ASSERT_EQ(fetch({"--trust", "--list"}).exitCode, 0);
    const std::string trustedKey = printer->certificate().keySha256;
    // The first run logged in properly and the log continues across the restart, so the search for
    // USER further down starts at this length.
    const std::size_t logged = printer->log().size();
    printer->kill();
    // The serial stays the same and only the key changes, so the tool meets a printer it knows
    // with a key it does not.
    printer->replaceCertificate(FakePrinter::kSerial);
    printer->start();
    // Even --trust does not replace a key already stored for this printer.
    const ToolOutcome run = fetch({"--trust"});
    EXPECT_EQ(run.exitCode, 1);
    // Both the stored and the presented key are shown, so the user can compare them; the first 20
    // characters of each are checked.
    EXPECT_NE(run.err.find("SHA256:" + trustedKey.substr(0, 20)), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("SHA256:" + printer->certificate().keySha256.substr(0, 20)),
              std::string::npos);
    EXPECT_TRUE(outputNames().empty());
    EXPECT_EQ(printer->log().find("USER", logged), std::string::npos) << printer->log();
}

TEST_F(FetchToolTest, AnUnreachablePrinterIsNamedWithItsPort) {
    const std::uint16_t nothing = freeLoopbackPort();
    // Built by hand because arguments() would add the fake printer's port, which does answer.
    const ToolOutcome refused = runTool(
        {"--ftps-port", std::to_string(nothing), "--mqtt-port", std::to_string(nothing), "127.0.0.1"},
        scratch.path());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("127.0.0.1, port " + std::to_string(nothing)), std::string::npos)
        << refused.err;

    // A port that takes the connection and never answers.
    const int silent = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so bind picks a free one and getsockname reads it back into the same
    // struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // accept is not called: the kernel completes the connection from the backlog, so the tool
    // connects and then hears nothing.
    ASSERT_EQ(::listen(silent, 4), 0);
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    const std::string port = std::to_string(ntohs(address.sin_port));
    const auto start = std::chrono::steady_clock::now();
    const ToolOutcome quiet =
        runTool({"--ftps-port", port, "--mqtt-port", port, "127.0.0.1"}, scratch.path());
    // The tool has to give up by its own timeout; the bound keeps a hang from passing as a slow
    // failure.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(quiet.exitCode, 1);
    EXPECT_NE(quiet.err.find("port " + port), std::string::npos) << quiet.err;
    ::close(silent);
}

TEST_F(FetchToolTest, HostileNamesOnTheCardAreSkippedAndTheOthersFetched) {
    // A leading dash can be read as an option, a leading dot hides the file like the tool's own
    // partial downloads, and a newline would split a line of output.
    printer->putFile("timelapse/-rf.avi", "x");
    printer->putFile("timelapse/.hidden.avi", "x");
    printer->putFile("timelapse/line\nbreak.avi", "x");
    const ToolOutcome run = fetch({"--trust"});
    // Skipping such names is reported but does not count as a failure.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("-rf.avi"), std::string::npos) << run.err;
    EXPECT_EQ(outputNames(),
              (Names{kOlder, std::string("video_2026-12-17_09-00-00_fixed.mov")}));
}

// The printer's reports: the same key as its card, the same access code.
std::string finishedReport(const std::string& job) {
    // job is pasted in without JSON escaping, so it must not contain quotes or backslashes.
    return R"({"print":{"gcode_state":"FINISH","subtask_name":")" + job +
           R"(","mc_percent":100}})";
}

TEST_F(FetchToolTest, AFinishedPrintsTimelapseIsNamedAfterIt) {
    // Uses the printer's own certificate, so the key trusted for the card also holds for the
    // reports.
    FakeReportServer reports(printer->certificate(), FakePrinter::kAccessCode);
    reports.setFullReport(finishedReport("Benchy_PLA"));
    unusedPort = static_cast<std::uint16_t>(reports.port());
    const ToolOutcome run = fetch({"--trust"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The job name takes the place of "video" and the time stamp of kNewer stays. The report names
    // only the newest recording, so kOlder keeps its name and its movie gets no title.
    const std::string named = "Benchy_PLA_2026-12-17_10-00-00";
    EXPECT_EQ(outputNames(), (Names{kOlder, "video_2026-12-17_09-00-00_fixed.mov", named + ".avi",
                                    named + "_fixed.mov"}));
    EXPECT_TRUE(sameBytes(scratch / "out" / (named + ".avi"), scratch / "newer.avi"));
    const VideoStreamContents movie = readVideoStream(scratch / "out" / (named + "_fixed.mov"));
    EXPECT_EQ(movie.title, "Benchy_PLA");
    EXPECT_EQ(movie.packets.size(), 12u);
    EXPECT_EQ(readVideoStream(scratch / "out" / "video_2026-12-17_09-00-00_fixed.mov").title, "");
}

TEST_F(FetchToolTest, WatchFetchesAPrintWhenItEndsAndStopsOnSIGTERM) {
    FakeReportServer reports(printer->certificate(), FakePrinter::kAccessCode);
    reports.setFullReport(R"({"print":{"gcode_state":"RUNNING","subtask_name":"Cube","mc_percent":42}})");
    unusedPort = static_cast<std::uint16_t>(reports.port());
    // Stores the key without fetching anything, so the watch can run without --trust and still
    // finds kOlder to fetch.
    ASSERT_EQ(fetch({"--trust", "--list"}).exitCode, 0);
    BackgroundToolRun watch(arguments({"--watch", "--json"}), scratch.path());
    // The first report: the older timelapse is fetched, the running print's is left alone.
    watch.waitForLines(2);
    EXPECT_FALSE(outputNames().count("Cube_2026-12-17_10-00-00.avi"));
    reports.setFullReport(finishedReport("Cube"));
    // The watch is already running, so the news is published to it as well as placed in the full
    // report.
    reports.publish(finishedReport("Cube"));
    const std::string out = watch.waitForLines(3);
    EXPECT_NE(out.find("Cube_2026-12-17_10-00-00_fixed.mov"), std::string::npos) << out;
    watch.sendSignal(SIGTERM);
    const ToolOutcome stopped = watch.finish();
    // SIGTERM is handled, not left to kill the process, and gives 130, the value shells use for an
    // interrupt (128 + 2), rather than 143.
    EXPECT_EQ(stopped.exitCode, 130) << stopped.err;
    EXPECT_TRUE(outputNames().count("Cube_2026-12-17_10-00-00.avi"));
}

TEST(FetchToolDiscovery, ListsThePrintersThatAnnounceThemselves) {
    TempDir scratch;
    const std::uint16_t port = freeLoopbackPort();
    ::setenv("REELMEND_DISCOVERY_ADDRESS", ("127.0.0.1:" + std::to_string(port)).c_str(), 1);
    // Runs in the background because it has to be listening while the datagrams are sent.
    BackgroundToolRun discover({"--discover", "--json"}, scratch.path());
    const int sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // Header lines end in CRLF and an empty line closes the message, as in HTTP.
    const std::string datagram = "NOTIFY * HTTP/1.1\r\nHOST: 239.255.255.250:1990\r\n"
                                 "Location: 192.0.2.7\r\n"
                                 "NT: urn:bambulab-com:device:3dprinter:1\r\n"
                                 "USN: 01S00C000000042\r\nDevModel.bambu.com: C11\r\n"
                                 "DevName.bambu.com: Workshop\r\n\r\n";
    // Sent a few times over the first seconds, as printers repeat theirs.
    for (int i = 0; i < 10; ++i) {
        ::sendto(sender, datagram.data(), datagram.size(), 0,
                 reinterpret_cast<const sockaddr*>(&address), sizeof address);
        // Ten sends at 200 ms cover about two seconds. UDP drops what arrives before the tool has
        // bound its port, so a single early datagram could be lost.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ::close(sender);
    const ToolOutcome found = discover.finish();
    EXPECT_EQ(found.exitCode, 0) << found.err;
    // Repeated announcements of one printer give a single line. The host comes from the Location
    // header, not from the loopback sender, and the model code is turned into a model name.
    EXPECT_EQ(found.out, "{\"name\":\"Workshop\",\"model\":\"P1P\",\"host\":\"192.0.2.7\","
                         "\"serial\":\"01S00C000000042\"}\n");
}

// Makes a download slow enough to interrupt: 100 frames of 10000 bytes are about 1 MB, roughly
// five seconds at 200 KiB a second. The rate is set in the constructor because the base SetUp
// reads options when it starts the printer.
class SlowFetchToolTest : public FetchToolTest {
protected:
    SlowFetchToolTest() { options.maxRate = 200 * 1024; }
    void SetUp() override {
        FetchToolTest::SetUp();
        // A skip in the base SetUp returns only from that function; going on would use a printer
        // that was not created.
        if (IsSkipped()) return;
        writeMJPEGAVI(scratch / "big.avi", {.frameCount = 100, .frameSize = 10000});
        printer->putTimelapse(kOlder, scratch / "big.avi");
        // Stores the key now, so the tests can start their background run without --trust and
        // without downloading anything first.
        ASSERT_EQ(fetch({"--trust", "--list"}).exitCode, 0);
    }
    // Waits until the hidden download holds some bytes.
    bool waitForPartialDownload() const {
        // An unfinished download of a name is kept as "." + name + ".part".
        const fs::path part = scratch / "out" / (std::string(".") + kOlder + ".part");
        // Gives up after 500 waits of 20 ms, about ten seconds.
        for (int i = 0; i < 500; ++i) {
            std::error_code error;
            // On an error, such as the file not existing yet, file_size returns the largest
            // possible value, which would pass the comparison; the error check rules that out.
            if (fs::file_size(part, error) > 100 * 1024 && !error) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
};

TEST_F(SlowFetchToolTest, APrinterLostMidDownloadIsResumedNextTime) {
    BackgroundToolRun run(arguments({}), scratch.path());
    // The streamed part is evaluated only on failure, so finish() does not end the run early when
    // the wait succeeds.
    ASSERT_TRUE(waitForPartialDownload()) << run.finish().err;
    printer->kill();
    const ToolOutcome lost = run.finish();
    EXPECT_EQ(lost.exitCode, 1);
    // The partial file must outlive the failed run, because the next one continues from it.
    EXPECT_TRUE(outputNames().count(std::string(".") + kOlder + ".part"));
    EXPECT_FALSE(outputNames().count(kOlder));

    printer->start();
    const ToolOutcome resumed = fetch();
    EXPECT_EQ(resumed.exitCode, 0) << resumed.err;
    EXPECT_TRUE(sameBytes(scratch / "out" / kOlder, scratch / "big.avi"));
    EXPECT_FALSE(outputNames().count(std::string(".") + kOlder + ".part"));
    // REST is the FTP command that starts a transfer at an offset, so its presence shows a resume
    // and not a fresh download.
    EXPECT_NE(printer->log().find("REST "), std::string::npos);
}

TEST_F(SlowFetchToolTest, AFileThatChangedOnTheCardSinceItsCopyIsNotDeleted) {
    BackgroundToolRun run(arguments({"--delete-after"}), scratch.path());
    ASSERT_TRUE(waitForPartialDownload()) << run.finish().err;
    // Rewritten meanwhile: the listing before the delete shows another time.
    const fs::path card = printer->timelapseFolder() / kOlder;
    // Only the time changes, not the bytes, so the local copy still equals big.avi while the
    // card's entry no longer matches the one that was fetched.
    fs::last_write_time(card, fs::last_write_time(card) - std::chrono::hours(3));
    const ToolOutcome done = run.finish();
    // The copy is complete, yet the refused delete makes the run count as failed.
    EXPECT_EQ(done.exitCode, 1);
    EXPECT_NE(done.err.find("it was not deleted"), std::string::npos) << done.err;
    EXPECT_TRUE(fs::exists(card));
    EXPECT_TRUE(sameBytes(scratch / "out" / kOlder, scratch / "big.avi"));
}

TEST_F(SlowFetchToolTest, SIGTERMWhileFetchingEndsCleanly) {
    BackgroundToolRun run(arguments({}), scratch.path());
    ASSERT_TRUE(waitForPartialDownload()) << run.finish().err;
    run.sendSignal(SIGTERM);
    const ToolOutcome stopped = run.finish();
    EXPECT_EQ(stopped.exitCode, 130);
    // The plain name appears only once a download is complete, so an interrupted one must not show
    // it.
    EXPECT_FALSE(outputNames().count(kOlder));
    EXPECT_TRUE(fs::exists(printer->timelapseFolder() / kOlder));
}

TEST(FetchToolUsage, TheAccessCodeComesOnlyFromSafePlaces) {
    TempDir scratch;
    ::unsetenv("REELMEND_ACCESS_CODE");
    const ToolOutcome none = runTool({"127.0.0.1"}, scratch.path());
    // Exit code 2 marks a problem with how the tool was called, as opposed to the 1 that printer
    // and transfer failures give.
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_NE(none.err.find("network settings"), std::string::npos) << none.err;

    // The unnamed stream closes at the end of this statement, so the code is on disk before the
    // tool reads it.
    std::ofstream(scratch / "code") << "12345678\n";
    // 0644 lets group and others read the file. The tool refuses such a file and tells the user to
    // run chmod 600.
    fs::permissions(scratch / "code", fs::perms(0644));
    const ToolOutcome open =
        runTool({"--access-code-file", (scratch / "code").string(), "127.0.0.1"}, scratch.path());
    EXPECT_EQ(open.exitCode, 2);
    EXPECT_NE(open.err.find("chmod 600"), std::string::npos) << open.err;

    const ToolOutcome usage = runTool({"--list", "--watch", "127.0.0.1"}, scratch.path());
    EXPECT_EQ(usage.exitCode, 2);
    const ToolOutcome port = runTool({"--ftps-port", "0", "127.0.0.1"}, scratch.path());
    EXPECT_EQ(port.exitCode, 2);
    const ToolOutcome printer = runTool({"--", "-host"}, scratch.path());
    EXPECT_EQ(printer.exitCode, 2);
}

} // namespace
} // namespace reelmend::test
