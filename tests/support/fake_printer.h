// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/test_certificate.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace reelmend::test {

struct FakePrinterOptions {
    // Bytes per second each transfer may take; 0 for no limit.
    std::uint64_t maxRate = 0;
};

// A printer's card served as printers serve it: Debian's vsftpd on a free 127.0.0.1 port with
// implicit TLS, TLS session reuse required on the data connections, TLS forced for logins and
// data, one connection per client, a passive-mode address of 0.0.0.0, and the login bblp with
// kAccessCode (scripts/setup installs the PAM service "reelmend-fake-printer" for it).
//
// vsftpd checks passwords only when started as root, so a test using it needs root; CI runs as
// root.
class FakePrinter {
public:
    static constexpr const char* kAccessCode = "12345678";
    static constexpr const char* kSerial = "01S00C000000042";

    using Options = FakePrinterOptions;

    // The card under folder/card, with timelapse/ and timelapse/thumbnail/, and a certificate
    // naming serial; the server is started.
    explicit FakePrinter(const std::filesystem::path& folder, const Options& options = {},
                         const std::string& serial = kSerial);
    ~FakePrinter();
    FakePrinter(const FakePrinter&) = delete;
    FakePrinter& operator=(const FakePrinter&) = delete;

    // Whether vsftpd can run here as the fake needs (root, the PAM service, the binary), and if
    // not, why.
    static std::optional<std::string> missingRequirement();

    std::uint16_t port() const { return port_; }
    const TestCertificate& certificate() const { return certificate_; }
    std::filesystem::path timelapseFolder() const { return card_ / "timelapse"; }
    std::filesystem::path thumbnailFolder() const { return card_ / "timelapse" / "thumbnail"; }

    // Puts a file on the card (readable and deletable by the server).
    void putTimelapse(const std::string& name, const std::filesystem::path& source);
    void putFile(const std::filesystem::path& path, const std::string& bytes);

    // Ends the server and every session it runs at once, as a printer switched off.
    void kill();
    // Starts it again, on a new port, with the same or a new certificate.
    void start();
    void replaceCertificate(const std::string& serial);

    // What vsftpd logged of the protocol (commands and answers, never the password).
    std::string log() const;

private:
    void writeConfiguration() const;

    std::filesystem::path folder_;
    std::filesystem::path card_;
    Options options_;
    TestCertificate certificate_;
    int certificates_ = 0;
    std::uint16_t port_ = 0;
    pid_t pid_ = -1;
};

// A free TCP port on 127.0.0.1 at the time of the call.
std::uint16_t freeLoopbackPort();
// Waits up to timeout for something to accept connections on 127.0.0.1:port.
bool waitForListener(std::uint16_t port, int timeoutMilliseconds = 5000);

} // namespace reelmend::test
