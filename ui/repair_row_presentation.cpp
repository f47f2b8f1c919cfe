// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/repair_row_presentation.h"

#include "ui/theme.h"

#include <cmath>

namespace reelmend {

RepairRowPresentation presentRepairRow(const RepairItem& item, const QLocale& locale) {
    RepairRowPresentation row;
    row.iconName = QStringLiteral("film");
    switch (item.state.kind()) {
    case RepairState::Kind::queued:
        row.statusText = QStringLiteral("Ready");
        row.stateColour = StateColour::secondary;
        break;
    case RepairState::Kind::analyzing:
        row.statusText = QStringLiteral("Inspecting");
        row.stateColour = StateColour::accent;
        break;
    case RepairState::Kind::repairing:
        // std::round takes halves away from zero: 12.5 reads 13.
        row.statusText = QStringLiteral("Repairing %1%")
                             .arg(static_cast<qlonglong>(std::round(item.progress * 100)));
        row.stateColour = StateColour::accent;
        break;
    case RepairState::Kind::completed:
        row.statusText = QStringLiteral("Repaired");
        row.stateColour = StateColour::green;
        row.iconName = QStringLiteral("checkmark.circle.fill");
        break;
    case RepairState::Kind::alreadyConverted:
        row.statusText = QStringLiteral("Previously converted");
        row.stateColour = StateColour::green;
        row.iconName = QStringLiteral("checkmark.circle.fill");
        break;
    case RepairState::Kind::failed:
        row.statusText = QStringLiteral("Could not repair");
        row.stateColour = StateColour::red;
        row.failureText = item.state.failureDescription();
        break;
    }
    row.finished = item.state.isFinished();

    if (item.duration) {
        const QString seconds = locale.toString(*item.duration, 'f', 2) + QStringLiteral(" sec");
        if (item.frameCount) {
            row.detailText =
                QString::number(*item.frameCount) + QStringLiteral(" frames • ") + seconds;
            row.detailIsSecondary = true;
        } else {
            row.detailText = seconds;
        }
        // The AVI's headers were lost: the running time rests on a rate the repair chose.
        if (item.frameRateAssumed)
            row.detailText += QStringLiteral(" • frame rate unknown, 24 fps used");
    }
    return row;
}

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
    return theme::secondary(palette);
}

} // namespace reelmend
