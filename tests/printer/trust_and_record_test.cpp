// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/fetch_record.h"
#include "printer/known_printers.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace reelmend {
namespace {

// Checks what is kept on disk between runs: the key pinned to each printer's serial, and the
// record of files fetched or partly downloaded. A serial goes from unknown to trusted when it is
// remembered, and another key for it is reported as changed until the serial is forgotten. The
// fetch record is looked up by file name and size, and a second object opened on the same folder
// and serial must find what the first one noted.
TEST(KnownPrinters, PinsTheFirstKeyOfASerialUntilTheUserRemovesIt) {
    test::TempDir scratch;
    // The config folder does not exist yet, so remember has to create it along with the file.
    const auto file = scratch / "config" / "known-printers";
    KnownPrinters known(file);
    const PrinterIdentity first{"01S00C1", "AAAA"};
    EXPECT_EQ(known.check(first).verdict, KnownPrinters::Verdict::unknown);
    known.remember(first, "192.168.1.5");
    EXPECT_EQ(known.check(first).verdict, KnownPrinters::Verdict::trusted);

    const PrinterIdentity changed{"01S00C1", "BBBB"};
    const auto check = known.check(changed);
    EXPECT_EQ(check.verdict, KnownPrinters::Verdict::changed);
    EXPECT_EQ(check.pinnedKey, "AAAA");
    known.remember(changed, "192.168.1.5"); // never replaces the pinned key
    EXPECT_EQ(known.check(changed).verdict, KnownPrinters::Verdict::changed);
    // A key counts only together with its serial: AAAA is pinned, but not for this one.
    EXPECT_EQ(known.check({"01S00C2", "AAAA"}).verdict, KnownPrinters::Verdict::unknown);

    // Only its owner may read it; lines that are no entry are passed over.
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode also holds, leaving the permissions.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    std::ofstream(file, std::ios::app) << "# a comment\ngarbage\nbad/serial host sha256//CCCC\n";
    // Still one entry: neither the three appended lines nor the earlier attempt to remember BBBB
    // added another.
    EXPECT_EQ(known.entries().size(), 1u);
}

TEST(KnownPrinters, ForgettingASerialKeepsTheOtherLinesAndLetsANewKeyBeTrusted) {
    test::TempDir scratch;
    const auto file = scratch / "known-printers";
    KnownPrinters known(file);
    known.forget("01S00C1"); // no file yet: nothing to forget
    known.remember({"01S00C1", "AAAA"}, "192.168.1.5");
    known.remember({"01S00C2", "BBBB"}, "192.168.1.6");
    std::ofstream(file, std::ios::app) << "# a comment\n";

    known.forget("01S00C1");
    EXPECT_EQ(known.check({"01S00C1", "AAAA"}).verdict, KnownPrinters::Verdict::unknown);
    EXPECT_EQ(known.check({"01S00C2", "BBBB"}).verdict, KnownPrinters::Verdict::trusted);
    known.remember({"01S00C1", "CCCC"}, "192.168.1.5");
    EXPECT_EQ(known.check({"01S00C1", "CCCC"}).verdict, KnownPrinters::Verdict::trusted);
    // The forgotten serial had the first line, so the other one must have moved up with its text
    // unchanged, and the serial remembered again comes after it.
    std::ifstream lines(file);
    std::string first;
    std::getline(lines, first);
    EXPECT_EQ(first, "01S00C2 192.168.1.6 sha256//BBBB");
}

TEST(FetchRecord, RemembersFetchesAndPartialDownloadsAcrossRuns) {
    test::TempDir scratch;
    {
        // The inner scope destroys this record before the next one opens, as when one run follows
        // another. The spaces in the name check that it is read back as one field.
        FetchRecord record(scratch.path(), "01S00C1");
        EXPECT_FALSE(record.contains("a name with spaces.avi", 10));
        record.notePartial("a name with spaces.avi", 10, "12-17T10:00");
        // Does not clear the partial note made just before; it is still found below.
        record.addFetched("a name with spaces.avi", 10, scratch / "out" / "a.avi");
    }
    FetchRecord record(scratch.path(), "01S00C1");
    EXPECT_TRUE(record.contains("a name with spaces.avi", 10));
    EXPECT_FALSE(record.contains("a name with spaces.avi", 11)); // grew: a new file
    EXPECT_EQ(record.localFile("a name with spaces.avi", 10), scratch / "out" / "a.avi");
    const auto partial = record.partial("a name with spaces.avi");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->first, 10u);
    EXPECT_EQ(partial->second, "12-17T10:00");
    EXPECT_FALSE(FetchRecord(scratch / "other", "01S00C2").contains("a name with spaces.avi", 10));
}

} // namespace
} // namespace reelmend
