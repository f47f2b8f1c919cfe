// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the LIST reader as a printer's (or anyone's) FTP server could answer.
// Every entry it keeps must be one line's worth with a real date; anything else (a crash, a
// sanitizer report, an exception, a hang) is a finding.
#include "printer/list_line_parser.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view listing(reinterpret_cast<const char*>(data), size);
    for (const reelmend::CardEntry& entry : reelmend::parseListing(listing)) {
        if (entry.name.empty() || entry.name == "." || entry.name == ".." ||
            entry.name.find('\n') != std::string::npos || entry.name.size() >= size)
            std::abort();
        const reelmend::CardTime& time = entry.modified;
        if (time.month < 1 || time.month > 12 || time.day < 1 || time.day > 31) std::abort();
        // A listing gives either a year or a time of day, never both and never neither.
        const bool hasTime = time.hour >= 0;
        if (hasTime == (time.year != 0)) std::abort();
        if (hasTime && (time.hour > 23 || time.minute < 0 || time.minute > 59)) std::abort();
        if (!hasTime && (time.minute != -1 || time.year < 1970 || time.year > 9999)) std::abort();
        if (reelmend::cardTimeText(time).empty()) std::abort();
    }
    return 0;
}
