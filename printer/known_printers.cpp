// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/known_printers.h"

#include "printer/locked_text_file.h"

#include <sstream>

namespace reelmend {
namespace {

// Keeps pinned keys in a text file and compares a printer's key with the one stored for its
// serial. Nothing is cached: each call reads the file again through LockedTextFile, whose lock
// keeps other users of the file out meanwhile. Lines that do not parse are passed over when
// reading and kept when forget rewrites the file.
constexpr std::string_view kPinPrefix = "sha256//";

std::optional<KnownPrinters::Entry> parseLine(const std::string& line) {
    if (line.empty() || line.front() == '#') return std::nullopt;
    std::istringstream words(line);
    KnownPrinters::Entry entry;
    std::string pin;
    // The first three words count; whatever follows the pin on the line is ignored.
    if (!(words >> entry.serial >> entry.host >> pin)) return std::nullopt;
    if (!pin.starts_with(kPinPrefix) || !isUsableSerial(entry.serial)) return std::nullopt;
    entry.keySha256 = pin.substr(kPinPrefix.size());
    return entry;
}

} // namespace

KnownPrinters::KnownPrinters(std::filesystem::path file)
    : file_(std::move(file)) {}

std::vector<KnownPrinters::Entry> KnownPrinters::entries() const {
    std::vector<Entry> entries;
    std::error_code missing;
    // Opening a LockedTextFile creates the file, so a mere lookup stops here when there is none.
    if (!std::filesystem::exists(file_, missing)) return entries;
    const LockedTextFile file(file_);
    for (const std::string& line : file.lines())
        if (auto entry = parseLine(line)) entries.push_back(std::move(*entry));
    return entries;
}

KnownPrinters::Check KnownPrinters::check(const PrinterIdentity& identity) const {
    for (const Entry& entry : entries()) {
        if (entry.serial != identity.serial) continue;
        // The first line for a serial holds: a key is replaced only by removing its line.
        return {entry.keySha256 == identity.keySha256 ? Verdict::trusted : Verdict::changed,
                entry.keySha256};
    }
    // No line for the serial: the defaults say unknown, with an empty key.
    return {};
}

void KnownPrinters::remember(const PrinterIdentity& identity, const std::string& host) {
    // One lock spans the search and the append, so two processes cannot both find the serial
    // absent and add it.
    LockedTextFile file(file_);
    for (const std::string& line : file.lines())
        if (const auto entry = parseLine(line); entry && entry->serial == identity.serial) return;
    file.append(identity.serial + " " + host + " " + std::string(kPinPrefix) + identity.keySha256);
}

void KnownPrinters::forget(const std::string& serial) {
    std::error_code missing;
    if (!std::filesystem::exists(file_, missing)) return;
    LockedTextFile file(file_);
    std::vector<std::string> kept;
    bool found = false;
    for (std::string& line : file.lines()) {
        const auto entry = parseLine(line);
        if (entry && entry->serial == serial)
            found = true;
        else
            kept.push_back(std::move(line));
    }
    // An unknown serial leaves the file unwritten.
    if (found) file.replaceLines(kept);
}

} // namespace reelmend
