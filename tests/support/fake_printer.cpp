// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fake_printer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;
// Runs a real vsftpd as a child process over a folder that stands for the card. The constructor
// builds the folders, opens their permissions, makes a certificate and then calls start(), which
// picks a port, writes the configuration and forks the server. The port, the certificate and the
// card path reach vsftpd only through that configuration file, so a change to them takes effect at
// the next start(). kill() uses the same file's path to find the sessions that outlive the main
// process.
constexpr const char* kServer = "/usr/sbin/vsftpd";
constexpr const char* kPamService = "/etc/pam.d/reelmend-fake-printer";

// Directories also get the execute bits, without which the server's user could not enter them;
// files need only read and write.
void openUp(const fs::path& path) {
    fs::permissions(path, fs::is_directory(path) ? fs::perms::all : fs::perms(0666));
}

} // namespace

std::uint16_t freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // sin_port is still 0, which asks the kernel to choose a port; getsockname() then reads the
    // choice back.
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free loopback port");
    ::close(fd);
    // The port is free again once the socket is closed, so another process can take it before
    // vsftpd does; start() therefore tries several.
    return ntohs(address.sin_port);
}

bool waitForListener(std::uint16_t port, int timeoutMilliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        // Each try takes a new socket, because one whose connect() failed cannot be relied on for
        // another.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        const bool connected =
            ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        if (connected) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::optional<std::string> FakePrinter::missingRequirement() {
    if (::geteuid() != 0) return "the fake printer's vsftpd checks passwords only as root";
    if (!fs::exists(kServer)) return "vsftpd is not installed (scripts/setup installs it)";
    if (!fs::exists(kPamService))
        return "the PAM service reelmend-fake-printer is missing (scripts/setup makes it)";
    return std::nullopt;
}

FakePrinter::FakePrinter(const fs::path& folder, const Options& options, const std::string& serial)
    : folder_(folder)
    , card_(folder / "card")
    , options_(options) {
    // Creates the card and timelapse folders on the way, as both are parents of this one.
    fs::create_directories(thumbnailFolder());
    // The server serves the card as an unprivileged user, who must reach it.
    for (fs::path path = folder; path != path.root_path() && path.has_parent_path();
         path = path.parent_path()) {
        // Stops below the shared temporary directory, whose own permissions must stay as they are:
        // for /tmp/a/b, only /tmp/a/b and /tmp/a are changed.
        if (path == fs::temp_directory_path()) break;
        fs::permissions(path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec |
                                  fs::perms::group_read | fs::perms::others_read);
    }
    for (const fs::path& path : {card_, timelapseFolder(), thumbnailFolder()}) openUp(path);
    // Has to come before start(), which writes the certificate's paths into the configuration.
    replaceCertificate(serial);
    start();
}

FakePrinter::~FakePrinter() {
    kill();
}

void FakePrinter::replaceCertificate(const std::string& serial) {
    certificate_ =
        makeTestCertificate(folder_, "printer" + std::to_string(++certificates_), serial);
}

void FakePrinter::putTimelapse(const std::string& name, const fs::path& source) {
    const fs::path target = timelapseFolder() / name;
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    openUp(target);
}

void FakePrinter::putFile(const fs::path& path, const std::string& bytes) {
    // The path must be relative, since an absolute one would replace card_ here, and its folder
    // must already exist.
    const fs::path target = card_ / path;
    std::ofstream(target, std::ios::binary) << bytes;
    openUp(target);
}

void FakePrinter::writeConfiguration() const {
    std::ofstream conf(folder_ / "vsftpd.conf");
    // With background=NO the server stays the very process that start() forked, so pid_ remains
    // valid for kill() to signal and reap.
    conf << "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\n"
         << "listen_port=" << port_ << "\n"
         << "background=NO\nanonymous_enable=NO\nlocal_enable=YES\nwrite_enable=YES\n"
         << "guest_enable=YES\nguest_username=reelmend-ftp\nvirtual_use_local_privs=YES\n"
         << "local_root=" << card_.string() << "\n"
         << "pam_service_name=reelmend-fake-printer\n"
         << "ssl_enable=YES\nimplicit_ssl=YES\nrequire_ssl_reuse=YES\nssl_ciphers=HIGH\n"
         << "force_local_logins_ssl=YES\nforce_local_data_ssl=YES\n"
         << "rsa_cert_file=" << certificate_.certificateFile.string() << "\n"
         << "rsa_private_key_file=" << certificate_.keyFile.string() << "\n"
         << "max_per_ip=1\npasv_enable=YES\npasv_address=0.0.0.0\n"
         << "seccomp_sandbox=NO\nisolate=NO\nisolate_network=NO\n"
         << "xferlog_enable=YES\nlog_ftp_protocol=YES\ndual_log_enable=NO\n"
         << "vsftpd_log_file=" << (folder_ / "vsftpd.log").string() << "\n"
         << "secure_chroot_dir=/var/run/vsftpd/empty\n";
    // The card is the server's root, as on a printer. Guests take the anonymous users' rate.
    conf << "chroot_local_user=YES\nallow_writeable_chroot=YES\n";
    if (options_.maxRate > 0)
        conf << "local_max_rate=" << options_.maxRate << "\nanon_max_rate=" << options_.maxRate
             << "\n";
}

void FakePrinter::start() {
    // This is the secure_chroot_dir of the configuration, and vsftpd does not run without it.
    fs::create_directories("/var/run/vsftpd/empty");
    // Each attempt rewrites the configuration, because the port is part of it. A server that fails
    // at once still costs the full five-second wait, so five failures take about 25 seconds.
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = freeLoopbackPort();
        writeConfiguration();
        const std::string conf = (folder_ / "vsftpd.conf").string();
        pid_ = ::fork();
        // execl() returns only on failure; _exit() then ends the child without running the test
        // process's exit handlers or flushing its copied buffers.
        if (pid_ == 0) {
            ::execl(kServer, kServer, conf.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (waitForListener(port_)) return;
        kill();
    }
    throw std::runtime_error("vsftpd did not start: " + log());
}

void FakePrinter::kill() {
    // Makes a second call harmless, such as the destructor's after a test's own kill(). It also
    // keeps -1 from reaching ::kill(), where it would mean every process that may be signalled.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    // The sessions are forks of the server that leave its process group: they are found by the
    // configuration they were started with.
    const std::string conf = (folder_ / "vsftpd.conf").string();
    // The scan comes after the main process is reaped, when it can fork no further sessions.
    for (const auto& process : fs::directory_iterator("/proc")) {
        const std::string name = process.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream file(process.path() / "cmdline", std::ios::binary);
        // The arguments in cmdline are separated by NUL bytes, so the text is read by iterator and
        // searched as a std::string, which does not end at the first NUL.
        std::string commandLine((std::istreambuf_iterator<char>(file)), {});
        if (commandLine.find(conf) != std::string::npos) ::kill(std::stoi(name), SIGKILL);
    }
}

std::string FakePrinter::log() const {
    std::ifstream file(folder_ / "vsftpd.log");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace reelmend::test
