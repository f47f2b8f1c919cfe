// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/printer_error.h"

namespace reelmend {

// Gives each error a fixed English sentence, which the exception's constructor joins with the
// optional detail. The views point at string literals, so they outlive the call.
std::string_view message(PrinterError error) {
    switch (error) {
    case PrinterError::unreachable: return "The printer could not be reached.";
    case PrinterError::handshakeFailed: return "No secure connection could be made to the printer.";
    case PrinterError::keyChanged: return "The printer's key is not the one it had before.";
    case PrinterError::loginRefused: return "The printer did not accept the access code.";
    case PrinterError::tooManyConnections:
        return "The printer refused another connection; close other programs using it.";
    case PrinterError::transferFailed: return "The transfer from the printer failed.";
    case PrinterError::cancelled: return "The fetch was cancelled.";
    }
    // Reached only by a value outside the enumerators.
    return "The printer could not be used.";
}

// The base is built first, so it reads detail before detail_ moves from it; "reset" ends the text
// with " (reset)".
PrinterException::PrinterException(PrinterError error, std::string detail)
    : std::runtime_error(detail.empty() ? std::string(message(error))
                                        : std::string(message(error)) + " (" + detail + ")")
    , error_(error)
    , detail_(std::move(detail)) {}

} // namespace reelmend
