// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fake_report_server.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mosquitto.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Runs a mosquitto broker as a child process and, inside the test process, a libmosquitto client
// that plays the printer. The constructor writes the password file, starts the broker on a free
// port and connects the client, returning only once its subscription is confirmed. From then on
// libmosquitto's network thread runs the callbacks, which answer requests with the stored report.
// That thread and the test share subscribed_, pushAllCount_ and fullReport_, which mutex_ guards.
// Shutdown goes the other way round: first the client, then the broker.
extern char** environ;

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;

constexpr char kBroker[] = "/usr/sbin/mosquitto";
constexpr char kPasswordTool[] = "/usr/bin/mosquitto_passwd";
// A broker drops an existing connection when another client arrives with the same ID, so a test's
// own clients need different ones.
constexpr char kPrinterId[] = "fake-printer";

// A port nothing listens on at the moment; the broker may still lose it to a race, so starting
// is retried with another.
int freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) throw std::runtime_error("no socket for a free port");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Stays 0 when bind() or getsockname() fails, which lets the socket be closed before the error
    // is thrown.
    int port = 0;
    if (::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(socket);
    if (port == 0) throw std::runtime_error("no free port on 127.0.0.1");
    return port;
}

// Starts the program with its output going to outputFile, so it stays out of the test's.
pid_t spawn(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Appending lets the password tool and each start of the broker share one output file without
    // erasing what is there.
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // The pointers borrow the strings in arguments, which outlive the posix_spawn() call; the list
    // must end with a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    // argv[0] has to be a full path, because posix_spawn() does not search PATH.
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) throw std::runtime_error("could not start " + arguments[0]);
    return child;
}

// Waits for the child to end, up to limit; true once it has (and it is reaped).
bool waitFor(pid_t child, std::chrono::milliseconds limit, int* status = nullptr) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int ignored = 0;
    while (true) {
        // The child is polled before the clock is read, so a limit of 0ms still makes one check;
        // startBroker() uses that to see whether the broker has died.
        const pid_t ended = ::waitpid(child, status ? status : &ignored, WNOHANG);
        // An error such as ECHILD, for a child already reaped, counts as ended. So stopBroker()
        // does not wait out its limits after startBroker() has seen the broker end.
        if (ended == child || (ended < 0 && errno != EINTR)) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(10ms);
    }
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

void FakeReportServer::MosquittoDestroy::operator()(mosquitto* client) const noexcept {
    mosquitto_destroy(client);
}

FakeReportServer::FakeReportServer(const TestCertificate& certificate, std::string accessCode)
    : certificate_(certificate)
    , accessCode_(std::move(accessCode))
    , reportTopic_("device/" + certificate.serial + "/report")
    , requestTopic_("device/" + certificate.serial + "/request") {
    if (::access(kBroker, X_OK) != 0 || ::access(kPasswordTool, X_OK) != 0)
        throw std::runtime_error(std::string(kBroker) +
                                 " or mosquitto_passwd is missing: run scripts/setup, which "
                                 "installs the mosquitto package the printer tests need");
    // -c creates the password file and -b takes the password from the command line instead of
    // prompting. The tool must have finished before the broker starts, as the broker reads this
    // file.
    const pid_t tool =
        spawn({kPasswordTool, "-b", "-c", (folder_ / "passwords").string(), "bblp", accessCode_},
              folder_ / "output");
    int status = 0;
    if (!waitFor(tool, 10s, &status) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("mosquitto_passwd failed");

    // A failed startBroker() leaves broker_ at -1, which keeps the loop going with another port;
    // the fifth failure is passed on to the caller.
    for (int attempt = 0; attempt < 5 && broker_ < 0; ++attempt) {
        port_ = freePort();
        try {
            startBroker();
        } catch (const std::runtime_error&) {
            if (attempt == 4) throw;
        }
    }
    connectPrinter();
}

FakeReportServer::~FakeReportServer() {
    disconnectPrinter();
    stopBroker();
}

void FakeReportServer::startBroker() {
    std::ofstream(folder_ / "broker.conf")
        << "per_listener_settings false\n"
        << "allow_anonymous false\n"
        << "password_file " << (folder_ / "passwords").string() << "\n"
        << "persistence false\n"
        << "log_dest file " << (folder_ / "broker.log").string() << "\n"
        << "log_type all\n"
        << "connection_messages true\n"
        // Run as root, the broker would switch to the mosquitto user, who cannot read the
        // test's folder.
        << "user root\n"
        << "listener " << port_ << " 127.0.0.1\n"
        << "certfile " << certificate_.certificateFile.string() << "\n"
        << "keyfile " << certificate_.keyFile.string() << "\n";
    // A log left from before restart() would already contain " running" and end the wait below too
    // early. For the same reason brokerLog() covers only the time since the latest start.
    std::filesystem::remove(folder_ / "broker.log");
    broker_ = spawn({kBroker, "-c", (folder_ / "broker.conf").string()}, folder_ / "output");
    // The broker logs that it runs once its listener is open; waiting for that rather than
    // knocking on the port keeps the log free of connections the test did not make.
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (readText(folder_ / "broker.log").find(" running") == std::string::npos) {
        if (waitFor(broker_, 0ms) || std::chrono::steady_clock::now() >= until) {
            // Resets broker_ to -1, which the constructor's retry loop depends on.
            stopBroker();
            throw std::runtime_error("mosquitto did not start on port " + std::to_string(port_) +
                                     ":\n" + readText(folder_ / "broker.log") +
                                     readText(folder_ / "output"));
        }
        std::this_thread::sleep_for(20ms);
    }
}

void FakeReportServer::stopBroker() {
    if (broker_ < 0) return;
    ::kill(broker_, SIGTERM);
    // SIGTERM gives the broker five seconds to end by itself before it is killed.
    if (!waitFor(broker_, 5s)) {
        ::kill(broker_, SIGKILL);
        waitFor(broker_, 5s);
    }
    broker_ = -1;
}

void FakeReportServer::connectPrinter() {
    {
        std::lock_guard lock(mutex_);
        // Without this reset, the wait at the end would be satisfied by the previous connection's
        // subscription when restart() calls here.
        subscribed_ = false;
    }
    // The last argument comes back as the server pointer of each callback, which is how the static
    // functions reach this object.
    printer_.reset(mosquitto_new(kPrinterId, true, this));
    mosquitto* client = printer_.get();
    if (!client) throw std::bad_alloc();
    // The broker's certificate is the printer's own, named after its serial, not the address.
    if (mosquitto_tls_set(client, certificate_.certificateFile.c_str(), nullptr, nullptr, nullptr,
                          nullptr) != MOSQ_ERR_SUCCESS ||
        mosquitto_tls_insecure_set(client, true) != MOSQ_ERR_SUCCESS ||
        mosquitto_username_pw_set(client, "bblp", accessCode_.c_str()) != MOSQ_ERR_SUCCESS)
        throw std::runtime_error("could not set up the fake printer's client");
    // The callbacks are set before the network thread starts, so that no answer from the broker
    // can arrive without its handler.
    mosquitto_connect_callback_set(client, onPrinterConnect);
    mosquitto_subscribe_callback_set(client, onPrinterSubscribe);
    mosquitto_message_callback_set(client, onPrinterMessage);
    if (mosquitto_connect(client, "127.0.0.1", port_, 60) != MOSQ_ERR_SUCCESS ||
        mosquitto_loop_start(client) != MOSQ_ERR_SUCCESS)
        throw std::runtime_error("the fake printer could not connect to its broker");
    std::unique_lock lock(mutex_);
    // A refused login also ends here: onPrinterConnect() then does not subscribe, and the wait
    // runs out after ten seconds. The predicate covers a subscription confirmed before the wait
    // began.
    if (!changed_.wait_for(lock, 10s, [this] { return subscribed_; }))
        throw std::runtime_error("the fake printer did not subscribe to its requests");
}

void FakeReportServer::disconnectPrinter() {
    if (!printer_) return;
    // The order matters: loop_stop without force joins the network thread, which ends only after a
    // disconnect, and the client may be destroyed only when no callback can still run. mutex_ must
    // not be held here, as a callback waiting for it would block the join.
    mosquitto_disconnect(printer_.get());
    mosquitto_loop_stop(printer_.get(), false);
    printer_.reset();
}

void FakeReportServer::restart() {
    // The client leaves first, so its network thread does not try to reconnect while the broker is
    // down. port_ is not changed.
    disconnectPrinter();
    stopBroker();
    startBroker();
    connectPrinter();
}

void FakeReportServer::onPrinterConnect(mosquitto* client, void* server, int result) {
    // Subscribing here rather than once in connectPrinter() also covers an automatic reconnect,
    // after which a clean session has no subscriptions left.
    if (result == 0)
        mosquitto_subscribe(client, nullptr,
                            static_cast<FakeReportServer*>(server)->requestTopic_.c_str(), 0);
}

void FakeReportServer::onPrinterSubscribe(mosquitto*, void* server, int, int, const int*) {
    auto& self = *static_cast<FakeReportServer*>(server);
    {
        std::lock_guard lock(self.mutex_);
        self.subscribed_ = true;
    }
    self.changed_.notify_all();
}

void FakeReportServer::onPrinterMessage(mosquitto* client, void* server,
                                        const mosquitto_message* message) {
    auto& self = *static_cast<FakeReportServer*>(server);
    // The payload is not NUL-terminated, so its length has to be passed.
    const std::string payload(static_cast<const char*>(message->payload),
                              static_cast<std::size_t>(message->payloadlen));
    // This is a plain text match, not JSON parsing: {"command":"pushall"} is answered, but the
    // same with a space after the colon is ignored.
    if (payload.find(R"("command":"pushall")") == std::string::npos) return;
    std::string report;
    {
        std::lock_guard lock(self.mutex_);
        // Counted before the answer is sent, so a test that has received the report also finds it
        // in pushAllCount().
        ++self.pushAllCount_;
        report = self.fullReport_;
    }
    // Sent from a copy, after mutex_ is released. The message is not retained, so a client that
    // subscribes later does not get it.
    mosquitto_publish(client, nullptr, self.reportTopic_.c_str(), static_cast<int>(report.size()),
                      report.data(), 0, false);
}

void FakeReportServer::setFullReport(std::string json) {
    std::lock_guard lock(mutex_);
    fullReport_ = std::move(json);
}

void FakeReportServer::publish(const std::string& json) {
    // Success means that the client accepted the message, not that anyone received it: quality of
    // service 0 has no acknowledgement.
    if (mosquitto_publish(printer_.get(), nullptr, reportTopic_.c_str(),
                          static_cast<int>(json.size()), json.data(), 0, false) != MOSQ_ERR_SUCCESS)
        throw std::runtime_error("the fake printer could not publish");
}

int FakeReportServer::pushAllCount() const {
    std::lock_guard lock(mutex_);
    return pushAllCount_;
}

std::string FakeReportServer::brokerLog() const {
    return readText(folder_ / "broker.log");
}

} // namespace reelmend::test
