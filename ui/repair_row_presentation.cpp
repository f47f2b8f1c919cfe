// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/repair_row_presentation.h"

#include "ui/theme.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <cmath>

namespace reelmend {

// Turns a repair item into the texts, icon name and colour role that its row shows, without
// touching any widget. The state alone decides the status text, colour role and icon; the detail
// line is put together separately from the duration, the frame count and what the repair had to
// work around. Colours leave here as roles, and stateColour resolves them against a palette, so a
// row can be recoloured without being presented again.
RepairRowPresentation presentRepairRow(const RepairItem& item, const QLocale& locale) {
    RepairRowPresentation row;
    // The icon for states that choose none of their own: queued, analyzing, repairing and failed
    // keep it.
    row.iconName = QStringLiteral("film");
    switch (item.state.kind()) {
    case RepairState::Kind::queued:
        row.statusText = QCoreApplication::translate("RepairRow", "Ready");
        row.stateColour = StateColour::secondary;
        break;
    case RepairState::Kind::analyzing:
        row.statusText = QCoreApplication::translate("RepairRow", "Inspecting");
        row.stateColour = StateColour::accent;
        break;
    case RepairState::Kind::repairing:
        // std::round takes halves away from zero: 12.5 reads 13.
        //: %1 is the percentage done.
        row.statusText = QCoreApplication::translate("RepairRow", "Repairing %1%")
                             .arg(static_cast<qlonglong>(std::round(item.progress * 100)));
        row.stateColour = StateColour::accent;
        break;
    case RepairState::Kind::downloading:
        //: %1 is the percentage downloaded from the printer.
        row.statusText = QCoreApplication::translate("RepairRow", "Downloading %1%")
                             .arg(static_cast<qlonglong>(std::round(item.progress * 100)));
        row.stateColour = StateColour::accent;
        row.iconName = QStringLiteral("arrow.down.circle.fill");
        break;
    case RepairState::Kind::completed:
        row.statusText = QCoreApplication::translate("RepairRow", "Repaired");
        row.stateColour = StateColour::green;
        row.iconName = QStringLiteral("checkmark.circle.fill");
        break;
    case RepairState::Kind::alreadyConverted:
        row.statusText = QCoreApplication::translate("RepairRow", "Previously converted");
        row.stateColour = StateColour::green;
        row.iconName = QStringLiteral("checkmark.circle.fill");
        break;
    case RepairState::Kind::failed:
        row.statusText = QCoreApplication::translate("RepairRow", "Could not repair");
        row.stateColour = StateColour::red;
        // Filled for a failed item only; in the other states it keeps its initial value.
        row.failureText = item.state.failureDescription();
        break;
    }
    row.finished = item.state.isFinished();

    // Without a duration the detail text stays as it was initialised, even if frames were skipped
    // or the rate was assumed.
    if (item.duration) {
        // Two decimals in the locale's own notation: 12.5 reads 12.50 in English and 12,50 in
        // German.
        const QString seconds = locale.toString(*item.duration, 'f', 2);
        QStringList parts;
        if (item.frameCount) {
            // translate takes its count as an int, so a larger 64-bit value is capped first; a
            // plain cast could turn it into a wrong or negative number.
            const auto frames = static_cast<int>(std::min<qint64>(*item.frameCount, INT_MAX));
            //: %n frames, then %1 seconds with two decimals.
            parts << QCoreApplication::translate("RepairRow", "%n frame(s) • %1 sec", nullptr,
                                                 frames)
                         .arg(seconds);
            row.detailIsSecondary = true;
        } else {
            parts << QCoreApplication::translate("RepairRow", "%1 sec").arg(seconds);
        }
        // What the repair had to work around, as the command line says it.
        const auto skipped = static_cast<int>(std::min<qint64>(item.skippedFrames, INT_MAX));
        // A known count replaces the general remark: with 3 skipped frames and resynchronised set,
        // only the count is shown.
        if (skipped > 0)
            parts << QCoreApplication::translate("RepairRow", "%n damaged frame(s) skipped",
                                                 nullptr, skipped);
        else if (item.resynchronised)
            parts << QCoreApplication::translate("RepairRow", "damaged data skipped");
        // The AVI's headers were lost: the running time rests on a rate the repair chose.
        if (item.frameRateAssumed)
            parts << QCoreApplication::translate("RepairRow", "frame rate unknown, 24 fps used");
        // For 240 frames, 10 seconds and 3 skipped frames, English plural forms give "240 frames •
        // 10.00 sec • 3 damaged frames skipped".
        row.detailText = parts.join(QStringLiteral(" • "));
    }
    return row;
}

// Looks the role up in the palette given at each call, so a caller must ask again after the
// palette changes.
QColor stateColour(StateColour colour, const QPalette& palette) {
    switch (colour) {
    case StateColour::secondary:
        return theme::secondary(palette);
    case StateColour::accent:
        return theme::accentText(palette);
    case StateColour::green:
        return theme::green(palette);
    case StateColour::red:
        return theme::red(palette);
    }
    // Reached only by a value outside the four roles; it gives a definite colour, because leaving
    // a non-void function without a return is undefined.
    return theme::secondary(palette);
}

} // namespace reelmend
