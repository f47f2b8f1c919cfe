// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printer/card_entry.h"
#include "printer/card_names.h"
#include "printer/printer_report.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reelmend {

// Where a timelapse on the card stands for us.
enum class TimelapseState {
    fresh,     // complete, not fetched before
    recording, // may still grow: neither fetched nor deleted
    fetched,   // fetched by an earlier run with this name and size
};

struct CardTimelapse {
    CardEntry entry;
    TimelapseKind kind = TimelapseKind::avi;
    TimelapseState state = TimelapseState::fresh;
};

// The timelapses of a card's timelapse folder, newest first, and the names refused as unsafe.
struct CardListing {
    std::vector<CardTimelapse> timelapses;
    std::vector<std::string> refusedNames;
};

// What tells a complete timelapse from one still being recorded.
struct CardEvidence {
    // The printer's report; without one the newest timelapse counts as recording, since a
    // timelapse may gain one frame per layer, minutes apart, so a quiet file proves nothing.
    std::optional<PrinterReport> report{};
    // A listing taken a little earlier: a file that grew or changed since is being written.
    const std::vector<CardEntry>* earlierListing = nullptr;
    // Whether a file of this name and size was fetched before.
    std::function<bool(const CardEntry&)> wasFetched{};
    // The time now, for listings that give no year.
    std::time_t now = std::time(nullptr);
};

CardListing readCard(const std::vector<CardEntry>& entries, const CardEvidence& evidence);

// The job name a timelapse is named after, or nothing: the report says the last job finished or
// failed and names it, the timelapse is the card's newest, and nothing contradicts it (a file
// last written well before the job started, with a day's room for the printer's time zone).
std::optional<std::string> jobNameFor(const CardListing& listing, const CardTimelapse& timelapse,
                                      const std::optional<PrinterReport>& report,
                                      std::time_t now = std::time(nullptr));

// Seconds since 1970 of a listing's time, read as UTC; a time without a year is in the year
// that puts it at most a day ahead of now.
std::time_t cardTimeSeconds(const CardTime& time, std::time_t now);

} // namespace reelmend
