// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printer/card_listing.h"

#include <QList>
#include <QString>
#include <cstdint>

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

// A timelapse fetched from a printer: the exact copy of the card's file and the movie repaired
// from it (empty for a timelapse that needs no repair).
struct FetchedPrinterTimelapse {
    QString cardName{};
    QString file{};
    QString movie{};

    friend bool operator==(const FetchedPrinterTimelapse&,
                           const FetchedPrinterTimelapse&) = default;
};

} // namespace reelmend
