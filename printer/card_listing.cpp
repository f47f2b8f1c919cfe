// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/card_listing.h"

#include <algorithm>
#include <cstdio>

namespace reelmend {
namespace {

// Turns a card's folder listing into timelapses, newest first, each with a state, and decides
// whether the printer's last job may name the newest one. readCard filters the entries, sorts them
// by orderKey and then judges each; jobNameFor depends on that order, as it takes the front of the
// list for the newest. Both rest on cardTimeSeconds, which reads listing times as UTC and allows a
// day of slack for the printer's own time zone. No state is kept between calls: the report, the
// earlier listing and the fetch history come in through CardEvidence.
constexpr std::time_t kDay = 24 * 3600;

// Orders timelapses by when they were started: the time in a printer's own name, to the
// second, else the listing's time.
std::string orderKey(const CardEntry& entry, std::time_t now) {
    // Both kinds of key share one layout with the largest unit first, so comparing them as text
    // compares times. An entry listed as "Dec 17 2025" gets "2025-12-17_00-00-00".
    if (const auto time = timelapseTimeInName(entry.name)) return *time;
    const std::time_t seconds = cardTimeSeconds(entry.modified, now);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &parts);
    return text;
}

} // namespace

std::time_t cardTimeSeconds(const CardTime& time, std::time_t now) {
    std::tm parts{};
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    // A listing without a time carries -1 here, which timegm would take as an hour of the day
    // before; it counts as midnight instead.
    parts.tm_hour = std::max(time.hour, 0);
    parts.tm_min = std::max(time.minute, 0);
    if (time.year != 0) {
        parts.tm_year = time.year - 1900;
        return timegm(&parts);
    }
    std::tm today{};
    gmtime_r(&now, &today);
    parts.tm_year = today.tm_year;
    std::time_t seconds = timegm(&parts);
    // With now at 5 January 2026, "Dec 31 10:00" would fall months ahead and so moves to 2025,
    // while "Jan 6 03:00" is less than a day ahead and stays.
    if (seconds > now + kDay) {
        parts.tm_year -= 1;
        seconds = timegm(&parts);
    }
    return seconds;
}

CardListing readCard(const std::vector<CardEntry>& entries, const CardEvidence& evidence) {
    CardListing listing;
    std::vector<std::pair<std::string, CardTimelapse>> keyed;
    for (const CardEntry& entry : entries) {
        if (entry.type != CardEntry::Type::file) continue;
        const TimelapseKind kind = timelapseKind(entry.name);
        if (kind == TimelapseKind::none) continue;
        // Tested after the kind, so refusedNames holds names of would-be timelapses and not every
        // odd file in the folder.
        if (!isSafeCardName(entry.name)) {
            listing.refusedNames.push_back(entry.name);
            continue;
        }
        keyed.emplace_back(orderKey(entry, evidence.now), CardTimelapse{entry, kind, {}});
    }
    // Entries with equal keys keep the order of the card's listing.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    const bool newestRecording = !evidence.report || evidence.report->recording();
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        CardTimelapse& timelapse = keyed[i].second;
        bool changed = false;
        if (evidence.earlierListing) {
            const auto& earlier = *evidence.earlierListing;
            const auto before = std::find_if(earlier.begin(), earlier.end(), [&](const auto& e) {
                return e.name == timelapse.entry.name;
            });
            // A file missing from the earlier listing does not count as changed, as there is
            // nothing to compare it with.
            changed = before != earlier.end() && (before->size != timelapse.entry.size ||
                                                  before->modified != timelapse.entry.modified);
        }
        // Recording is decided first, so a file that may still grow is never offered as fresh or
        // passed off as fetched.
        if ((i == 0 && newestRecording) || changed)
            timelapse.state = TimelapseState::recording;
        else if (evidence.wasFetched && evidence.wasFetched(timelapse.entry))
            timelapse.state = TimelapseState::fetched;
        else
            timelapse.state = TimelapseState::fresh;
        listing.timelapses.push_back(std::move(timelapse));
    }
    return listing;
}

std::optional<std::string> jobNameFor(const CardListing& listing, const CardTimelapse& timelapse,
                                      const std::optional<PrinterReport>& report,
                                      std::time_t now) {
    // The name is cleaned here just to see whether anything is left; the raw one is returned, and
    // nameAfterJob cleans it again.
    if (!report || !report->jobEnded() || cleanJobName(report->jobName).empty()) return {};
    if (listing.timelapses.empty() || listing.timelapses.front().entry.name != timelapse.entry.name)
        return {};
    // For a job started 17 December 10:00, a file last written on the 16th at 09:00 is too old,
    // while one from 11:00 that day passes. Without a known start this check is skipped.
    if (report->jobStarted &&
        cardTimeSeconds(timelapse.entry.modified, now) + kDay < *report->jobStarted)
        return {};
    return report->jobName;
}

} // namespace reelmend
