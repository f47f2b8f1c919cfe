// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/list_line_parser.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace reelmend {
namespace {

// Turns the text of an FTP listing into card entries. parseListing cuts it into lines, and
// parseListLine walks each one from left to right with nextWord, which moves a shared position
// forward, so the fields must be read in their order on the line. A field that does not fit
// rejects its line alone, and the listing goes on with the next.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The next word of line from position at, moving at past it; empty at the end.
std::string_view nextWord(std::string_view line, std::size_t& at) {
    while (at < line.size() && isBlank(line[at])) ++at;
    const std::size_t start = at;
    while (at < line.size() && !isBlank(line[at])) ++at;
    return line.substr(start, at - start);
}

// Succeeds only when the number fills the whole text, so "12a" fails. A minus sign is accepted for
// signed types alone, which is why callers that read an int check the lower bound too.
template <typename Number> std::optional<Number> wholeNumber(std::string_view text) {
    Number value{};
    if (text.empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Answers 1 to 12, or 0 for anything else. The match is exact, case included, and parseListLine
// uses the 0 to tell a month from a size.
int monthNumber(std::string_view name) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (std::size_t i = 0; i < kMonths.size(); ++i)
        if (kMonths[i] == name) return static_cast<int>(i) + 1;
    return 0;
}

// "10:00" into hour and minute, or "2025" into year.
bool readTimeOrYear(std::string_view word, CardTime& time) {
    // The colon alone decides between the forms. "10:00" sets hour and minute and leaves year
    // untouched; "2025" sets year and leaves the other two.
    if (const std::size_t colon = word.find(':'); colon != std::string_view::npos) {
        const auto hour = wholeNumber<int>(word.substr(0, colon));
        const auto minute = wholeNumber<int>(word.substr(colon + 1));
        if (!hour || !minute || *hour > 23 || *minute > 59 || *hour < 0 || *minute < 0)
            return false;
        time.hour = *hour;
        time.minute = *minute;
        return true;
    }
    const auto year = wholeNumber<int>(word);
    if (!year || *year < 1970 || *year > 9999) return false;
    time.year = *year;
    return true;
}

} // namespace

// The fields that are set choose the form: a negative hour gives "2025-12-17", a zero year gives
// "12-17T10:00", and otherwise both appear as "2025-12-17T10:00". None holds a space, so the text
// fits as one word in a FetchRecord line.
std::string cardTimeText(const CardTime& time) {
    char text[32];
    if (time.hour < 0)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.year, time.month, time.day);
    else if (time.year == 0)
        std::snprintf(text, sizeof text, "%02d-%02dT%02d:%02d", time.month, time.day, time.hour,
                      time.minute);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", time.year, time.month,
                      time.day, time.hour, time.minute);
    return text;
}

std::optional<CardEntry> parseListLine(std::string_view line) {
    std::size_t at = 0;
    const std::string_view mode = nextWord(line, at);
    // One type letter and nine permission letters make ten; a longer word, such as one with a
    // trailing "+", passes too. "total 12" ends here, as its first word has five letters.
    if (mode.size() < 10) return std::nullopt;
    CardEntry entry;
    switch (mode[0]) {
    case '-': entry.type = CardEntry::Type::file; break;
    case 'd': entry.type = CardEntry::Type::folder; break;
    case 'l':
    case 'b':
    case 'c':
    case 'p':
    case 's': entry.type = CardEntry::Type::other; break;
    default: return std::nullopt;
    }
    if (!wholeNumber<unsigned>(nextWord(line, at))) return std::nullopt; // link count
    nextWord(line, at);                                                  // owner
    // Some servers leave the group out; the size is then where the group would be.
    const std::string_view groupOrSize = nextWord(line, at);
    // Remembered so the month can be read again. In "1 0 12345678 Dec 17" the group slot takes
    // 12345678 and the size slot takes "Dec"; the size then comes from the group slot, and at goes
    // back to just before "Dec".
    std::size_t afterGroup = at;
    std::string_view sizeWord = nextWord(line, at);
    if (monthNumber(sizeWord) != 0) {
        sizeWord = groupOrSize;
        at = afterGroup;
    }
    const auto size = wholeNumber<std::uint64_t>(sizeWord);
    if (!size) return std::nullopt;
    entry.size = *size;
    entry.modified.month = monthNumber(nextWord(line, at));
    const auto day = wholeNumber<int>(nextWord(line, at));
    if (entry.modified.month == 0 || !day || *day < 1 || *day > 31) return std::nullopt;
    entry.modified.day = *day;
    if (!readTimeOrYear(nextWord(line, at), entry.modified)) return std::nullopt;
    // One space parts the time from the name; any further blanks belong to the name.
    if (at >= line.size() || !isBlank(line[at])) return std::nullopt;
    // Skips exactly one blank, so a name that begins with a space keeps it. The check above
    // ensures that at + 1 is at most the line's length, which substr requires.
    entry.name = std::string(line.substr(at + 1));
    if (entry.name.empty()) return std::nullopt;
    return entry;
}

std::vector<CardEntry> parseListing(std::string_view listing) {
    std::vector<CardEntry> entries;
    while (!listing.empty()) {
        const std::size_t end = listing.find('\n');
        // With no newline left, end is npos and substr takes all that remains, so a last line
        // without an ending is read as well.
        std::string_view line = listing.substr(0, end);
        listing = end == std::string_view::npos ? std::string_view() : listing.substr(end + 1);
        // Left in place, the "\r" would become the last character of the name.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto entry = parseListLine(line);
        if (entry && entry->name != "." && entry->name != "..") entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace reelmend
