// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace reelmend {

// When a file on the card was last written, to the minute, as a directory listing gives it.
// Recent files are listed without a year and older ones without a time: year is then 0 or
// hour and minute are -1 ("Dec 17 10:00" and "Dec 17 2025").
struct CardTime {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int hour = -1;
    int minute = -1;

    friend auto operator<=>(const CardTime&, const CardTime&) = default;
};

// "2026-12-17T10:00", "12-17T10:00" without a year, "2025-12-17" without a time: one word that
// says what the listing said, for records and comparisons.
std::string cardTimeText(const CardTime& time);

// One line of a card's folder listing.
struct CardEntry {
    enum class Type { file, folder, other };

    Type type = Type::file;
    std::string name;
    std::uint64_t size = 0;
    CardTime modified;

    friend bool operator==(const CardEntry&, const CardEntry&) = default;
};

} // namespace reelmend
