// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/engine_types.h"
#include "engine/timelapse_repairer.h"
#include "printer/card_listing.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace reelmend {

class FtpsSession;
class FetchRecord;

// The folder on a printer's card that holds its timelapses.
inline constexpr std::string_view kTimelapseFolder = "/timelapse/";

struct FetchRequest {
    CardTimelapse timelapse;
    std::filesystem::path outputFolder;
    // The name it takes there, or the next free one: the card's name, or one after the job.
    std::string localName;
    std::optional<FrameRate> frameRate;
    // The print's name, kept in the movie as its title; empty for none.
    std::string title;
};

struct FetchedTimelapse {
    std::filesystem::path file;        // the exact copy of the card's file
    std::optional<RepairResult> movie; // the repaired movie beside it; none for an MP4
    std::uint64_t resumedFrom = 0;     // bytes an earlier, interrupted download had fetched
};

// What a fetch is doing: downloading, then repairing, each with its fraction done.
enum class FetchPhase { download, repair };
using FetchProgress = std::function<void(FetchPhase phase, double fraction)>;

// Fetches one timelapse from the card: downloads it under a hidden name in the output folder
// (".NAME.part", resumed where an earlier run stopped while the card holds the same file, kept
// when the download fails), checks its size against the card's, flushes it, moves it into place
// without replacing anything, records it as fetched, then repairs an AVI into the movie beside
// it. Nothing visible is left by a failed download; a failed repair leaves the complete copy and
// throws. Throws PrinterException, VideoRepairException or std::system_error.
class TimelapseFetch {
public:
    TimelapseFetch(FtpsSession& session, FetchRecord& record, const TimelapseRepairer& repairer)
        : session_(session)
        , record_(record)
        , repairer_(repairer) {}

    // onPlaced (may be empty) hears the copy's place as soon as it is there and recorded, before
    // the repair begins.
    FetchedTimelapse fetch(const FetchRequest& request, const FetchProgress& progress = {},
                           const CancellationTest& isCancelled = {},
                           const std::function<void(const std::filesystem::path&)>& onPlaced = {});

private:
    FtpsSession& session_;
    FetchRecord& record_;
    const TimelapseRepairer& repairer_;
};

// The hidden name a download has while it is written: ".NAME.part".
std::string partialDownloadName(const std::string& cardName);

} // namespace reelmend
