// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/card_listing.h"

#include <gtest/gtest.h>

namespace reelmend {
namespace {

// Tests how a raw card listing becomes a list of timelapses, and which of them may still be
// recording, were already fetched or can take the name of a print job. The fixed card kCard goes
// through readCard with options that differ from test to test, and jobNameFor then works on
// entries of such a listing. Results are read by position, index 0 being the newest timelapse and
// index 1 the next, so the later tests lean on the sort order that the first one checks.
CardEntry file(std::string name, std::uint64_t size, int hour) {
    return {CardEntry::Type::file, std::move(name), size, {2026, 12, 17, hour, 0}};
}

// The start time of the job stays at its default, so a test that depends on it sets jobStarted on
// the returned report.
PrinterReport reportOf(PrintState state, std::string job = "Benchy") {
    PrinterReport report;
    report.state = state;
    report.jobName = std::move(job);
    return report;
}

std::vector<std::string> names(const CardListing& listing) {
    std::vector<std::string> names;
    for (const auto& timelapse : listing.timelapses) names.push_back(timelapse.entry.name);
    return names;
}

// The 10:00 file comes after the 09:00 one, so a listing that is newest first must have been
// sorted. Other tests rely on the first entry being the 09:00 file of 100 bytes; moving or
// resizing it changes what they check.
const std::vector<CardEntry> kCard = {
    file("video_2026-12-17_09-00-00.avi", 100, 9),
    {CardEntry::Type::folder, "thumbnail", 4096, {2026, 12, 17, 11, 0}},
    file("video_2026-12-17_10-00-00.avi", 200, 10),
    file("notes.txt", 5, 11),
    file("-bad.avi", 5, 8),
    file("video_2026-12-17_08-00-00.mp4", 300, 8),
};

// The folder and notes.txt end up in neither result, though both are dated later than the newest
// timelapse. The name -bad.avi has a timelapse ending, but its leading dash sends it to
// refusedNames.
TEST(CardListing, ListsTimelapsesNewestFirstAndRefusesUnsafeNames) {
    const CardListing listing = readCard(kCard, {.report = reportOf(PrintState::idle)});
    EXPECT_EQ(names(listing),
              (std::vector<std::string>{"video_2026-12-17_10-00-00.avi",
                                        "video_2026-12-17_09-00-00.avi",
                                        "video_2026-12-17_08-00-00.mp4"}));
    EXPECT_EQ(listing.timelapses.back().kind, TimelapseKind::mp4);
    EXPECT_EQ(listing.refusedNames, std::vector<std::string>{"-bad.avi"});
}

TEST(CardListing, TellsWhichTimelapseMayStillGrow) {
    struct Case {
        const char* name;
        std::optional<PrinterReport> report;
        bool earlierListingShowsGrowth;
        TimelapseState newest;
        TimelapseState older;
    };
    const Case cases[] = {
        {"no report: the newest may be recording", std::nullopt, false,
         TimelapseState::recording, TimelapseState::fresh},
        {"printing", reportOf(PrintState::running), false, TimelapseState::recording,
         TimelapseState::fresh},
        {"paused", reportOf(PrintState::pause), false, TimelapseState::recording,
         TimelapseState::fresh},
        {"preparing", reportOf(PrintState::prepare), false, TimelapseState::recording,
         TimelapseState::fresh},
        {"finished", reportOf(PrintState::finish), false, TimelapseState::fresh,
         TimelapseState::fresh},
        {"idle", reportOf(PrintState::idle), false, TimelapseState::fresh, TimelapseState::fresh},
        {"an older file that grew", reportOf(PrintState::finish), true, TimelapseState::fresh,
         TimelapseState::recording},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CardEntry> earlier = kCard;
        // Entry 0 of the card is the 09:00 file, which sorts to index 1 of the listing. Its
        // earlier size becomes 99 against 100 now, so the older timelapse counts as recording even
        // though the job has finished. In the other rows both listings are equal and show no
        // growth.
        if (c.earlierListingShowsGrowth) earlier[0].size -= 1;
        const CardListing listing = readCard(kCard, {.report = c.report, .earlierListing = &earlier});
        EXPECT_EQ(listing.timelapses[0].state, c.newest);
        EXPECT_EQ(listing.timelapses[1].state, c.older);
    }
}

TEST(CardListing, RemembersWhatWasFetchedByNameAndSize) {
    const auto fetched = [](const CardEntry& entry) {
        return entry.name == "video_2026-12-17_09-00-00.avi" && entry.size == 100;
    };
    const CardListing listing = readCard(kCard, {.report = reportOf(PrintState::idle), .wasFetched = fetched});
    EXPECT_EQ(listing.timelapses[1].state, TimelapseState::fetched);
    EXPECT_EQ(listing.timelapses[0].state, TimelapseState::fresh);
}

TEST(CardListing, NamesOnlyTheNewestTimelapseAfterAnEndedJob) {
    const std::time_t now = cardTimeSeconds({2026, 12, 17, 12, 0}, 0);
    const CardListing listing = readCard(kCard, {.report = reportOf(PrintState::finish), .now = now});
    const auto& newest = listing.timelapses[0];
    const auto& older = listing.timelapses[1];
    EXPECT_EQ(jobNameFor(listing, newest, reportOf(PrintState::finish), now), "Benchy");
    EXPECT_EQ(jobNameFor(listing, newest, reportOf(PrintState::failed), now), "Benchy");
    EXPECT_EQ(jobNameFor(listing, older, reportOf(PrintState::finish), now), std::nullopt);
    EXPECT_EQ(jobNameFor(listing, newest, reportOf(PrintState::running), now), std::nullopt);
    // Cleaning drops the slash and the leading dots, which leaves nothing to name a file after.
    EXPECT_EQ(jobNameFor(listing, newest, reportOf(PrintState::finish, "/.."), now), std::nullopt);
    EXPECT_EQ(jobNameFor(listing, newest, std::nullopt, now), std::nullopt);
    // A job that started well after the file was last written is another job's.
    PrinterReport later = reportOf(PrintState::finish);
    // Two days after the newest file's 10:00 on the 17th, whereas the 09:30 start below comes half
    // an hour before it and so fits.
    later.jobStarted = cardTimeSeconds({2026, 12, 19, 10, 0}, 0);
    EXPECT_EQ(jobNameFor(listing, newest, later, now), std::nullopt);
    later.jobStarted = cardTimeSeconds({2026, 12, 17, 9, 30}, 0);
    EXPECT_EQ(jobNameFor(listing, newest, later, now), "Benchy");
}

TEST(CardListing, ATimeWithoutAYearIsTheLatestNotInTheFuture) {
    const std::time_t now = cardTimeSeconds({2026, 1, 5, 12, 0}, 0);
    EXPECT_EQ(cardTimeSeconds({0, 1, 5, 10, 0}, now), cardTimeSeconds({2026, 1, 5, 10, 0}, 0));
    // Seen from 5 January 2026, 30 December 2026 would lie ahead, so the year falls back to 2025.
    EXPECT_EQ(cardTimeSeconds({0, 12, 30, 10, 0}, now), cardTimeSeconds({2025, 12, 30, 10, 0}, 0));
}

} // namespace
} // namespace reelmend
