// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/printer_card_presentation.h"

#include "ui/playlist_entry_presentation.h"

#include <QCoreApplication>
#include <QDateTime>

namespace reelmend {
namespace {

// Day before month or after it, as the locale's short date has them.
bool dayBeforeMonth(const QLocale& locale) {
    // Turns card entries and printer states into texts, colours and flags that widgets can show as
    // they are. The date, locale and entry are all passed in, so a result depends on the arguments
    // and not on a widget. presentPrinterCardEntry gets its date through cardTimeDisplayText,
    // which fills in a missing year and chooses the date's order with this helper.
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = date.indexOf(QLatin1Char('d'));
    const qsizetype month = date.indexOf(QLatin1Char('M'));
    // "dd.MM.yy" has the day at 0 and the month at 3, so the day comes first; "M/d/yy" has them at
    // 2 and 0, so it does not. A format lacking either letter counts as month first.
    return day >= 0 && month >= 0 && day < month;
}

} // namespace

QString cardTimeDisplayText(const CardTime& time, const QDate& today, const QLocale& locale) {
    int year = time.year;
    if (year == 0) {
        year = today.year();
        // With today at 2 January 2025, a file of 30 December would lie in the future and becomes
        // 2024, while one of 3 January stays in 2025. The day's grace allows for a printer whose
        // clock runs ahead.
        if (QDate(year, time.month, time.day) > today.addDays(1)) --year;
    }
    const QDate date(year, time.month, time.day);
    if (!date.isValid()) return {};
    // playlistDateText leaves the year out, so it serves just the listings that gave a time but no
    // year. A negative hour or minute means that no time was given.
    if (time.hour >= 0 && time.minute >= 0 && time.year == 0)
        return playlistDateText(QDateTime(date, QTime(time.hour, time.minute)), locale);
    // The pattern is fixed apart from its order, so the year always has four digits; the month's
    // name still comes from the locale.
    const QString format =
        dayBeforeMonth(locale) ? QStringLiteral("d MMM yyyy") : QStringLiteral("MMM d, yyyy");
    QString text = locale.toString(date, format);
    if (time.hour >= 0 && time.minute >= 0)
        text += QStringLiteral(", ") +
                locale.toString(QTime(time.hour, time.minute), QLocale::ShortFormat);
    return text;
}

PrinterCardEntryPresentation presentPrinterCardEntry(const PrinterCardEntry& entry,
                                                     const QDate& today, const QLocale& locale) {
    PrinterCardEntryPresentation shown;
    const QString job = entry.jobName.trimmed();
    // A job name of nothing but spaces counts as missing, and the card name takes its place.
    shown.title = job.isEmpty() ? entry.cardName : job;
    if (!job.isEmpty()) shown.subtitle = entry.cardName;
    shown.dateText = cardTimeDisplayText(entry.modified, today, locale);
    shown.sizeText = locale.formattedDataSize(static_cast<qint64>(entry.size));
    switch (entry.state) {
    case TimelapseState::fresh:
        //: A timelapse on the printer's card that was not fetched yet.
        shown.stateText = QCoreApplication::translate("PrinterCard", "New");
        shown.stateColour = StateColour::accent;
        shown.canFetch = true;
        break;
    case TimelapseState::recording:
        //: A timelapse the printer is still recording.
        shown.stateText = QCoreApplication::translate("PrinterCard", "Recording");
        shown.stateColour = StateColour::secondary;
        // canFetch keeps its default of false here, which is what disables the row's button.
        break;
    case TimelapseState::fetched:
        //: A timelapse on the printer's card that was fetched before.
        shown.stateText = QCoreApplication::translate("PrinterCard", "Fetched");
        shown.stateColour = StateColour::green;
        // A timelapse fetched before may be fetched again.
        shown.canFetch = true;
        break;
    }
    shown.canReveal = !entry.fetchedFile.isEmpty();
    return shown;
}

// Red marks the states that need attention, and the quiet ones share the secondary colour.
StateColour printerStatusColour(const PrinterStatus& status) {
    switch (status.kind) {
    case PrinterStatus::Kind::printing:
        return StateColour::accent;
    case PrinterStatus::Kind::finished:
        return StateColour::green;
    case PrinterStatus::Kind::failed:
    case PrinterStatus::Kind::keyChanged:
        return StateColour::red;
    case PrinterStatus::Kind::unknown:
    case PrinterStatus::Kind::offline:
    case PrinterStatus::Kind::idle:
        break;
    }
    return StateColour::secondary;
}

} // namespace reelmend
