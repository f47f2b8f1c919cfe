// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printer/locked_text_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace reelmend {

// What was fetched from one printer, so no run fetches a timelapse twice: keyed by the file's
// name on the card and its size (a file that grew is a new one). It also remembers the card's
// size and time of each download begun, so a partial download is resumed only while the card
// still holds the same file.
//
// While one is open it holds the record's lock, and another fetch from the same printer, by the
// tool or the application, waits for it.
class FetchRecord {
public:
    // The record of the printer with this serial in folder. Throws std::system_error.
    FetchRecord(const std::filesystem::path& folder, const std::string& serial);

    bool contains(const std::string& name, std::uint64_t size) const;
    // Notes the file as fetched, with where its copy went.
    void addFetched(const std::string& name, std::uint64_t size,
                    const std::filesystem::path& localFile);
    // Where the copy of a fetched file went, when the record says.
    std::optional<std::filesystem::path> localFile(const std::string& name,
                                                   std::uint64_t size) const;

    // The card's size and time (cardTimeText) noted when the download of name began.
    std::optional<std::pair<std::uint64_t, std::string>> partial(const std::string& name) const;
    void notePartial(const std::string& name, std::uint64_t size, const std::string& cardTime);

private:
    void read();

    LockedTextFile file_;
    std::map<std::pair<std::string, std::uint64_t>, std::filesystem::path> fetched_;
    std::map<std::string, std::pair<std::uint64_t, std::string>> partials_;
};

} // namespace reelmend
