// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace reelmend {

// The ways talking to a printer fails, as the user is told of them.
enum class PrinterError {
    unreachable,       // nothing answered at the address and port, or not in time
    handshakeFailed,   // something answered, but no TLS connection could be made
    keyChanged,        // the printer showed another key than the one pinned for it
    loginRefused,      // the access code was not accepted
    tooManyConnections,
    transferFailed,    // the connection broke or the printer refused a command
    cancelled,
};

// The English message of an error, for logs and JSON; the tools translate the error itself.
std::string_view message(PrinterError error);

// A failure talking to a printer. detail() holds what the network library said, if anything
// (never the access code); what() is the message and the detail together, in English.
class PrinterException : public std::runtime_error {
public:
    PrinterException(PrinterError error, std::string detail = {});

    PrinterError error() const noexcept { return error_; }
    const std::string& detail() const noexcept { return detail_; }

private:
    PrinterError error_;
    std::string detail_;
};

} // namespace reelmend
