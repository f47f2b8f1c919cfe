// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printer/card_listing.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace reelmend {

// One timelapse on a printer's card as the window lists it.
struct PrinterCardEntry {
    QString cardName;
    std::uint64_t size = 0;
    CardTime modified{};
    TimelapseState state = TimelapseState::fresh;
    QString jobName{};     // the print it recorded, when the printer's report says
    QString fetchedFile{}; // where an earlier fetch put it, when the fetch record says
};

// A timelapse a fetch is about to download, and the file it is meant to become (a free name
// next to it when that one is taken by then).
struct PlannedPrinterFetch {
    QString cardName{};
    QString file{};

    friend bool operator==(const PlannedPrinterFetch&, const PlannedPrinterFetch&) = default;
};

// A timelapse fetched from a printer: the exact copy of the card's file and the movie repaired
// from it (empty for a timelapse that needs no repair).
struct FetchedPrinterTimelapse {
    QString cardName{};
    QString file{};
    QString movie{};
    // What the repair found, as a repair's row shows it.
    std::optional<qint64> frameCount{};
    std::optional<double> duration{}; // seconds
    qint64 skippedFrames = 0;
    bool resynchronised = false;
    bool frameRateAssumed = false;

    friend bool operator==(const FetchedPrinterTimelapse&,
                           const FetchedPrinterTimelapse&) = default;
};

} // namespace reelmend
