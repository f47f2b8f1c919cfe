// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/list_line_parser.h"

#include <gtest/gtest.h>

namespace reelmend {
namespace {

// Tests the reading of FTP LIST output, from single lines through parseListLine to whole listings
// through parseListing, and the text form of the times found there. A line either yields a
// complete entry or nothing, and parseListing passes over the lines that yield nothing instead of
// failing.
TEST(ListLineParser, ReadsTheLinesPrintersAndServersWrite) {
    struct Case {
        const char* name;
        const char* line;
        CardEntry expected;
    };
    // A listing gives either a year or a time of day, so the missing part has a marker: year 0 in
    // the first row, hour and minute -1 in the row with 2025. One blank after the time ends that
    // column, and further blanks belong to the name, which is why " two  spaces .avi" keeps its
    // leading one. The 5000000000 row would wrap in a 32-bit size.
    const Case cases[] = {
        {"recent file",
         "-rw-r--r--    1 0        0        12345678 Dec 17 10:00 video_2026-12-17_10-00-00.avi",
         {CardEntry::Type::file, "video_2026-12-17_10-00-00.avi", 12345678, {0, 12, 17, 10, 0}}},
        {"older file with a year", "-rw-r--r--   1 root root 42 Jan  3  2025 old.avi",
         {CardEntry::Type::file, "old.avi", 42, {2025, 1, 3, -1, -1}}},
        {"folder", "drwxr-xr-x    2 0        0            4096 Dec 17 03:24 thumbnail",
         {CardEntry::Type::folder, "thumbnail", 4096, {0, 12, 17, 3, 24}}},
        {"name with spaces kept whole", "-rw-r--r-- 1 0 0 7 Feb 28 23:59  two  spaces .avi",
         {CardEntry::Type::file, " two  spaces .avi", 7, {0, 2, 28, 23, 59}}},
        {"no group column", "-rw-r--r-- 1 owner 99 Mar  1 12:30 a.mp4",
         {CardEntry::Type::file, "a.mp4", 99, {0, 3, 1, 12, 30}}},
        {"link is other", "lrwxrwxrwx 1 0 0 5 Dec 17 10:00 l.avi -> x.avi",
         {CardEntry::Type::other, "l.avi -> x.avi", 5, {0, 12, 17, 10, 0}}},
        {"size past 4 GiB", "-rw-r--r-- 1 0 0 5000000000 Dec 17 10:00 big.avi",
         {CardEntry::Type::file, "big.avi", 5000000000ULL, {0, 12, 17, 10, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = parseListLine(c.line);
        // Stops the test here on a refused line, as the entry is dereferenced next.
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(*entry, c.expected);
    }
}

TEST(ListLineParser, RefusesLinesOfAnyOtherShape) {
    // Each numeric row is just past its limit, such as hour 24 or minute 60. Twenty nines exceed
    // the largest 64-bit value, 18446744073709551615, and must be refused, not wrapped.
    const char* const lines[] = {
        "",
        "total 12",
        "-rw-r--r-- 1 0 0 12 Dec 17 10:00",           // no name
        "-rw-r--r-- 1 0 0 -12 Dec 17 10:00 a.avi",    // negative size
        "-rw-r--r-- 1 0 0 12 Foo 17 10:00 a.avi",     // no month
        "-rw-r--r-- 1 0 0 12 Dec 32 10:00 a.avi",     // no day
        "-rw-r--r-- 1 0 0 12 Dec 17 24:00 a.avi",     // no hour
        "-rw-r--r-- 1 0 0 12 Dec 17 10:60 a.avi",     // no minute
        "-rw-r--r-- 1 0 0 99999999999999999999 Dec 17 10:00 a.avi", // size past 64 bits
        "?rw-r--r-- 1 0 0 12 Dec 17 10:00 a.avi",
        "type=file;size=12; a.avi", // MLSD, not LIST
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(parseListLine(line).has_value());
    }
}

TEST(ListLineParser, ReadsAWholeListingAndLeavesOutTheDotFolders) {
    // Line ends are mixed: CRLF, a bare line feed after "garbage", and none after the last line,
    // which must still be read. A carriage return left on a name would fail the comparison with
    // "a.avi".
    const auto entries = parseListing("total 8\r\n"
                                      "drwxr-xr-x 2 0 0 4096 Dec 17 03:24 .\r\n"
                                      "drwxr-xr-x 2 0 0 4096 Dec 17 03:24 ..\r\n"
                                      "-rw-r--r-- 1 0 0 10 Dec 17 10:00 a.avi\r\n"
                                      "garbage\n"
                                      "-rw-r--r-- 1 0 0 20 Dec 17 11:00 b.avi");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "a.avi");
    EXPECT_EQ(entries[1].name, "b.avi");
    EXPECT_EQ(entries[1].size, 20u);
}

TEST(CardTimeText, SaysWhatTheListingSaid) {
    EXPECT_EQ(cardTimeText({2026, 12, 17, 10, 0}), "2026-12-17T10:00");
    // An unknown year is left out, not printed as 0, and 9:05 is padded to two digits each; the
    // next line leaves out the unknown time of day.
    EXPECT_EQ(cardTimeText({0, 12, 17, 9, 5}), "12-17T09:05");
    EXPECT_EQ(cardTimeText({2025, 1, 3, -1, -1}), "2025-01-03");
}

} // namespace
} // namespace reelmend
