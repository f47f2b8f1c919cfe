// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/network_library.h"
#include "printer/printer_error.h"
#include "printer/report_reader.h"
#include "tests/support/fake_report_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace reelmend {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs PrinterReportReader over real loopback connections, against a fake printer, a host that
// never answers and a port that refuses. The tests use readReport for one report within a time
// limit and watch for a run of changes that outlives a lost connection; both take a callable that
// tells them when to stop. Failures come back as PrinterException, which failureOf catches so that
// a test can check the error code. Elapsed times are measured too, since a reader that gives the
// right answer too late also fails.
constexpr char kSerial[] = "01S00A123456789";
constexpr char kRunningReport[] =
    R"({"print":{"gcode_state":"RUNNING","subtask_name":"Benchy_PLA","mc_percent":42,)"
    R"("gcode_start_time":"1765965600","nozzle_temper":219.5}})";

// For reads that must end by an answer, a failure or their own time limit.
bool never() {
    return false;
}

// The search resumes one character after each match, so overlapping matches count: "aa" is found
// twice in "aaa".
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
}

// A socket on a loopback port; listening, it takes connections into its backlog and never
// answers, as a host that hangs mid-handshake; closed, its port refuses.
class LoopbackSocket {
public:
    explicit LoopbackSocket(bool listening)
        : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays zero, which asks the system for a free one.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The calls run in this order and stop at the first failure. bind reads the address, then
        // getsockname overwrites it with the port that was chosen.
        if (socket_ < 0 ||
            ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            (listening && ::listen(socket_, 8) != 0))
            throw std::runtime_error("no loopback socket");
        port_ = ntohs(address.sin_port);
        // Binding and then closing yields a port number that was free a moment ago, so a
        // connection to it is refused.
        if (!listening) {
            ::close(socket_);
            // Keeps the destructor from closing the same number again, which may by then belong to
            // another descriptor.
            socket_ = -1;
        }
    }
    ~LoopbackSocket() {
        if (socket_ >= 0) ::close(socket_);
    }
    // A copy would close the same descriptor a second time.
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;
    int port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

// Runs action, which must fail with a PrinterException, and returns that exception.
PrinterException failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const PrinterException& failure) {
        return failure;
    }
    // Marks the test as failed but does not leave the function, so something must still be
    // returned. Exceptions of other types are not caught here and reach the test framework.
    ADD_FAILURE() << "no PrinterException";
    return PrinterException(PrinterError::transferFailed, "none thrown");
}

class ReportReaderTest : public ::testing::Test {
protected:
    // The framework calls this once for the suite, before the first fixture object exists, so
    // every reader finds the libraries ready.
    static void SetUpTestSuite() { initialiseNetworkLibraries(); }

    // Must stay above the certificate: members are initialised in the order of declaration, and
    // the certificate's initialiser uses this path.
    test::TempDir folder;
    test::TestCertificate printer = test::makeTestCertificate(folder.path(), "printer", kSerial);
};

TEST_F(ReportReaderTest, ReadsTheFullReportItAsksFor) {
    test::FakeReportServer server(printer);
    server.setFullReport(kRunningReport);
    PrinterReportReader reader("127.0.0.1", server.port(), kSerial,
                               test::FakeReportServer::kAccessCode, printer.keySha256);

    // The same reader is used twice, and the count of requests must go from 1 to 2: a second read
    // asks the printer again instead of repeating the first answer.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const PrinterReport report = reader.readReport(5s, never);
        EXPECT_EQ(report.state, PrintState::running);
        EXPECT_EQ(report.jobName, "Benchy_PLA");
        EXPECT_EQ(report.percent, 42);
        EXPECT_EQ(report.jobStarted, 1765965600);
        EXPECT_EQ(server.pushAllCount(), round);
    }
    EXPECT_EQ(reader.keyShown(), printer.keySha256);
    // Only the fake printer listens to requests: some printers drop a client that does.
    EXPECT_EQ(count(server.brokerLog(), "/request (QoS"), 1U) << server.brokerLog();
}

TEST_F(ReportReaderTest, ReturnsWithoutAStateWhenThePrinterSendsNone) {
    test::FakeReportServer server(printer);
    server.setFullReport(R"({"print":{"subtask_name":"Benchy_PLA"}})");
    PrinterReportReader reader("127.0.0.1", server.port(), kSerial,
                               test::FakeReportServer::kAccessCode, printer.keySha256);
    // A missing state is not a failure: what did arrive is returned. A host that never completes
    // the connection makes the same call throw instead.
    const PrinterReport report = reader.readReport(1500ms, never);
    EXPECT_FALSE(report.state.has_value());
    EXPECT_EQ(report.jobName, "Benchy_PLA");
}

TEST_F(ReportReaderTest, AWrongAccessCodeIsRefusedWithoutRetrying) {
    test::FakeReportServer server(printer);
    const std::string wrongCode = "13572468";
    PrinterReportReader reader("127.0.0.1", server.port(), kSerial, wrongCode, printer.keySha256);

    const PrinterException read = failureOf([&] { reader.readReport(5s, never); });
    EXPECT_EQ(read.error(), PrinterError::loginRefused) << read.what();
    // The error text may end up on a screen or in a log, so it must not contain the access code.
    EXPECT_EQ(std::string(read.what()).find(wrongCode), std::string::npos);

    const auto started = Clock::now();
    // The stop check never says yes, so only the refusal can end watch. Treating it like a lost
    // connection would make it try again for ever.
    const PrinterException watched =
        failureOf([&] { reader.watch([](const PrinterReport&) {}, [] { return false; }); });
    EXPECT_EQ(watched.error(), PrinterError::loginRefused) << watched.what();
    EXPECT_LT(Clock::now() - started, 3s);
}

TEST_F(ReportReaderTest, AnotherKeyEndsTheHandshakeBeforeTheAccessCodeIsSent) {
    // The serial is the same as the expected printer's, so only the key tells the two apart.
    const test::TestCertificate impostor =
        test::makeTestCertificate(folder.path(), "impostor", kSerial);
    test::FakeReportServer server(impostor);

    const std::string pins[] = {printer.keySha256, ""};
    // Two pins, each tried with readReport and with watch, give the 2 x 2 = 4 handshakes counted
    // below.
    for (const std::string& pin : pins) {
        SCOPED_TRACE("pin '" + pin + "'");
        PrinterReportReader reader("127.0.0.1", server.port(), kSerial,
                                   test::FakeReportServer::kAccessCode, pin);
        const PrinterException read = failureOf([&] { reader.readReport(5s, never); });
        EXPECT_EQ(read.error(), PrinterError::keyChanged) << read.what();
        // The key is available even though the handshake was broken off, so a caller can tell
        // which key was presented.
        EXPECT_EQ(reader.keyShown(), impostor.keySha256);
        const PrinterException watched =
            failureOf([&] { reader.watch([](const PrinterReport&) {}, [] { return false; }); });
        EXPECT_EQ(watched.error(), PrinterError::keyChanged) << watched.what();
    }
    // The broker saw each of the four handshakes end with the reader's alert, and only the
    // fake printer ever logged in.
    std::string log = server.brokerLog();
    // The log can lag behind the reader, so it is read again every 50 ms until the fourth alert
    // shows up or 3 s have passed. The checks below then judge whatever is there.
    for (const auto until = Clock::now() + 3s;
         count(log, "alert unknown ca") < 4 && Clock::now() < until; log = server.brokerLog())
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(count(log, "alert unknown ca"), 4U) << log;
    EXPECT_EQ(count(log, "New client connected"), 1U) << log;
    EXPECT_EQ(count(log, "u'bblp'"), 1U) << log;
}

TEST_F(ReportReaderTest, UnreachablePrintersFailInBoundedTime) {
    const LoopbackSocket closed(false);
    const LoopbackSocket silent(true);
    // The last two cases use the same silent host but let a different limit run out first: the 1 s
    // for the read, then the 1 s for the connection inside a 60 s read.
    const struct {
        const char* name;
        int port;
        std::chrono::milliseconds timeout;
        std::chrono::milliseconds connectTimeout;
    } cases[] = {
        {"nothing listening", closed.port(), 5s, PrinterReportReader::kConnectTimeout},
        {"silent within the read's time", silent.port(), 1s, PrinterReportReader::kConnectTimeout},
        {"silent within the connection's time", silent.port(), 60s, 1s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterReportReader reader("127.0.0.1", c.port, kSerial,
                                   test::FakeReportServer::kAccessCode, printer.keySha256);
        reader.setConnectTimeout(c.connectTimeout);
        const auto started = Clock::now();
        const PrinterException failure = failureOf([&] { reader.readReport(c.timeout, never); });
        EXPECT_EQ(failure.error(), PrinterError::unreachable) << failure.what();
        // The shorter limit counts, with a second to spare: the last case must end within min(60
        // s, 1 s) + 1 s = 2 s.
        EXPECT_LT(Clock::now() - started, std::min(c.timeout, c.connectTimeout) + 1s);
    }
}

TEST_F(ReportReaderTest, CancellingEndsAReadThatIsWaiting) {
    const LoopbackSocket silent(true);
    PrinterReportReader reader("127.0.0.1", silent.port(), kSerial,
                               test::FakeReportServer::kAccessCode, printer.keySha256);
    // Far earlier than the 10 s limit, so ending within 500 ms of this moment shows that the check
    // is consulted during the wait.
    const auto cancelAt = Clock::now() + 300ms;
    const PrinterException failure =
        failureOf([&] { reader.readReport(10s, [&] { return Clock::now() >= cancelAt; }); });
    EXPECT_EQ(failure.error(), PrinterError::cancelled);
    EXPECT_LT(Clock::now() - cancelAt, 500ms);
}

TEST_F(ReportReaderTest, WatchSeesChangesAndAsksAgainAfterTheBrokerReturns) {
    test::FakeReportServer server(printer);
    server.setFullReport(R"({"print":{"gcode_state":"RUNNING","subtask_name":"Benchy_PLA",)"
                         R"("mc_percent":10}})");
    PrinterReportReader reader("127.0.0.1", server.port(), kSerial,
                               test::FakeReportServer::kAccessCode, printer.keySha256);

    std::vector<PrinterReport> seen;
    // Ends the test if an expected change never comes; watch has no time limit of its own here.
    const auto giveUpAt = Clock::now() + 15s;
    // Each change sets off the next step: the first publishes a partial update, the second
    // restarts the broker. The new full report is set before the restart, because the reader may
    // ask for it as soon as it is connected again.
    const auto onChange = [&](const PrinterReport& report) {
        seen.push_back(report);
        if (seen.size() == 1) {
            server.publish(R"({"print":{"mc_percent":55}})");
        } else if (seen.size() == 2) {
            server.setFullReport(R"({"print":{"gcode_state":"FINISH","mc_percent":100}})");
            server.restart();
        }
    };
    Clock::time_point stoppedAt{};
    reader.watch(onChange, [&] {
        // Only the first yes is recorded, and later calls keep answering yes. That way stoppedAt
        // is the moment the stop was requested, and the 300 ms below measure how long watch took
        // to obey.
        if (stoppedAt == Clock::time_point{} && (seen.size() >= 3 || Clock::now() >= giveUpAt))
            stoppedAt = Clock::now();
        return stoppedAt != Clock::time_point{};
    });
    EXPECT_LT(Clock::now() - stoppedAt, 300ms);

    // Ends the test here if the number is wrong, as the lines below index the vector.
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(seen[0].state, PrintState::running);
    EXPECT_EQ(seen[0].percent, 10);
    EXPECT_EQ(seen[1].state, PrintState::running);
    EXPECT_EQ(seen[1].percent, 55);
    EXPECT_EQ(seen[2].state, PrintState::finish);
    EXPECT_EQ(seen[2].percent, 100);
    // The report set before the restart has no job name, so this one must have been kept from the
    // first connection.
    EXPECT_EQ(seen[2].jobName, "Benchy_PLA");
    // One request for each connection, before and after the restart; the partial update at 55
    // percent needed none.
    EXPECT_EQ(server.pushAllCount(), 2);
}

TEST_F(ReportReaderTest, WatchLetsTheCallersFailuresThrough) {
    test::FakeReportServer server(printer);
    server.setFullReport(kRunningReport);
    PrinterReportReader reader("127.0.0.1", server.port(), kSerial,
                               test::FakeReportServer::kAccessCode, printer.keySha256);
    const auto giveUpAt = Clock::now() + 10s;
    // A PrinterException of the caller's is not taken for a broken connection to retry.
    const PrinterException failure = failureOf([&] {
        reader.watch(
            [](const PrinterReport&) {
                throw PrinterException(PrinterError::transferFailed, "from the caller");
            },
            [&] { return Clock::now() >= giveUpAt; });
    });
    EXPECT_EQ(failure.detail(), "from the caller");
    // A watch that swallowed the exception and tried again would return only once this time had
    // come.
    EXPECT_LT(Clock::now(), giveUpAt);
}

TEST_F(ReportReaderTest, WatchStopsWhileWaitingToConnectAgain) {
    const LoopbackSocket closed(false);
    PrinterReportReader reader("127.0.0.1", closed.port(), kSerial,
                               test::FakeReportServer::kAccessCode, printer.keySha256);
    // A refused connection fails almost at once, so by this time at least one attempt has failed
    // and watch is going on regardless.
    const auto stopAt = Clock::now() + 1500ms;
    bool changed = false;
    // Unlike readReport, watch does not throw when the port refuses; it returns normally once told
    // to stop.
    reader.watch([&](const PrinterReport&) { changed = true; },
                 [&] { return Clock::now() >= stopAt; });
    EXPECT_LT(Clock::now() - stopAt, 300ms);
    EXPECT_FALSE(changed);
}

} // namespace
} // namespace reelmend
