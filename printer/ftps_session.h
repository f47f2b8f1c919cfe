// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reelmend {

// One connection to a printer's card over implicit FTPS (TLS from the first byte), kept open and
// reused for every command: printers allow few connections per client, and the data connections
// must reuse the control connection's TLS session, which one libcurl handle does.
//
// The printer's certificate is its own, signed by no one we know: the connection is trusted by
// the key pinned for the printer, which libcurl checks in the handshake, before the login sends
// the access code. A printer's passive-mode address is ignored for the control connection's host
// (some answer 0.0.0.0). Every command has deadlines: connecting, each answer, and a transfer
// that stalls.
class FtpsSession {
public:
    struct Settings {
        std::string host;
        std::uint16_t port = 990;
        std::string accessCode;
        std::string pinnedKeySha256; // Base64, as PrinterIdentity holds it
        std::chrono::seconds connectTimeout{15};
        std::chrono::seconds stallTimeout{20};
    };

    // Bytes received so far (from the start of the file, a resumed offset included); answering
    // false cancels the transfer.
    using Progress = std::function<bool(std::uint64_t received)>;

    explicit FtpsSession(Settings settings);
    ~FtpsSession();
    FtpsSession(const FtpsSession&) = delete;
    FtpsSession& operator=(const FtpsSession&) = delete;

    // The LIST answer for a folder ("/timelapse/"). Throws PrinterException.
    std::string list(std::string_view folder);

    // Paths start with "/".
    // Writes the file at path, from offset on, at fd's current position. Returns the bytes
    // written. Throws PrinterException (a write that fails throws its std::system_error).
    std::uint64_t download(std::string_view path, int fd, std::uint64_t offset,
                           const Progress& progress = {});

    // Deletes the file name in folder, then each of the extras (paths relative to folder), which
    // may be missing (a timelapse's thumbnails). Throws PrinterException when name could not be
    // deleted.
    void remove(std::string_view folder, std::string_view name,
                const std::vector<std::string>& extras = {});

private:
    struct Handle;
    std::string urlFor(std::string_view path) const;
    void perform(std::string_view what);

    Settings settings_;
    std::unique_ptr<Handle> handle_;
    bool connected_ = false; // a command has succeeded on this session
};

} // namespace reelmend
