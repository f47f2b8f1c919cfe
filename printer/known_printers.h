// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printer/printer_identity.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reelmend {

// The printers whose keys the user trusts, one line each, "SERIAL HOST sha256//KEY", as ssh
// keeps known hosts: keyed by serial (a printer's address may change), with the host it was
// trusted at beside it. A line is only ever added; the user removes one to trust a new key.
class KnownPrinters {
public:
    explicit KnownPrinters(std::filesystem::path file);

    enum class Verdict { trusted, unknown, changed };
    struct Check {
        Verdict verdict = Verdict::unknown;
        std::string pinnedKey; // the key trusted for the serial, when there is one
    };
    // Is this key the one we pinned for this serial? Throws std::system_error when the file
    // exists but cannot be read.
    Check check(const PrinterIdentity& identity) const;

    // Trusts the key for its serial. Never replaces another key trusted for the same serial:
    // that stays until the user removes its line. Throws std::system_error.
    void remember(const PrinterIdentity& identity, const std::string& host);

    // Forgets every key trusted for the serial, so that the printer's next key can be trusted.
    // Throws std::system_error.
    void forget(const std::string& serial);

    struct Entry {
        std::string serial;
        std::string host;
        std::string keySha256;
    };
    std::vector<Entry> entries() const;

private:
    std::filesystem::path file_;
};

} // namespace reelmend
