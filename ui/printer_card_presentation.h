// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/printer_card.h"
#include "model/printer_status.h"
#include "ui/repair_row_presentation.h"

#include <QDate>
#include <QLocale>
#include <QString>

namespace reelmend {

// What a row of a printer's card shows for one timelapse, without any widget.
struct PrinterCardEntryPresentation {
    QString title;    // the print's job name when known, else the name on the card
    QString subtitle; // the card name under a job name; empty when the title is the card name
    QString dateText;
    QString sizeText;
    QString stateText; // "New", "Recording", "Fetched"
    StateColour stateColour = StateColour::secondary;
    bool canFetch = false;  // not while the printer may still be writing it
    bool canReveal = false; // an earlier fetch says where its file went
};

PrinterCardEntryPresentation presentPrinterCardEntry(const PrinterCardEntry& entry,
                                                     const QDate& today = QDate::currentDate(),
                                                     const QLocale& locale = QLocale());

// When the card says the timelapse was last written, with what the listing gives: the time when
// it has one, the year when it has one. A listing without a year means a recent file, so it is
// this year's, or last year's when that would put it more than a day after today.
QString cardTimeDisplayText(const CardTime& time, const QDate& today = QDate::currentDate(),
                            const QLocale& locale = QLocale());

// The colour a printer's status line is drawn in.
StateColour printerStatusColour(const PrinterStatus& status);

} // namespace reelmend
