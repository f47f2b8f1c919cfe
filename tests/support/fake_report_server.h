// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/temp_dir.h"
#include "tests/support/test_certificate.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>

struct mosquitto;
struct mosquitto_message;

namespace reelmend::test {

// A printer's report service on 127.0.0.1: Debian's mosquitto broker, started for the test with
// the printer's certificate and login (user "bblp", the access code), and in this process a
// client in the printer's place that answers each pushall on device/SERIAL/request with the
// full report on device/SERIAL/report.
class FakeReportServer {
public:
    static constexpr char kAccessCode[] = "24681357";

    // Throws std::runtime_error when the broker cannot be started (mosquitto not installed:
    // scripts/setup installs it) or the printer's client cannot connect to it.
    explicit FakeReportServer(const TestCertificate& certificate,
                              std::string accessCode = kAccessCode);
    ~FakeReportServer();
    FakeReportServer(const FakeReportServer&) = delete;
    FakeReportServer& operator=(const FakeReportServer&) = delete;

    int port() const { return port_; }

    // The JSON sent in answer to each pushall from now on.
    void setFullReport(std::string json);
    // Sends a report message now, as a printer does when something changes.
    void publish(const std::string& json);
    int pushAllCount() const;

    // Everything the broker logged so far (every connection, login and subscription).
    std::string brokerLog() const;

    // Stops the broker, dropping every connection, and starts it again on the same port with
    // the printer's client connected; takes well under a second.
    void restart();

private:
    struct MosquittoDestroy {
        void operator()(mosquitto* client) const noexcept;
    };

    void startBroker();
    void stopBroker();
    void connectPrinter();
    void disconnectPrinter();
    static void onPrinterConnect(mosquitto* client, void* server, int result);
    static void onPrinterSubscribe(mosquitto* client, void* server, int id, int count,
                                   const int* granted);
    static void onPrinterMessage(mosquitto* client, void* server, const mosquitto_message* message);

    TempDir folder_;
    TestCertificate certificate_;
    std::string accessCode_;
    std::string reportTopic_;
    std::string requestTopic_;
    int port_ = 0;
    pid_t broker_ = -1;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool subscribed_ = false;
    int pushAllCount_ = 0;
    std::string fullReport_ = R"({"print":{"gcode_state":"IDLE"}})";
    std::unique_ptr<mosquitto, MosquittoDestroy> printer_;
};

} // namespace reelmend::test
