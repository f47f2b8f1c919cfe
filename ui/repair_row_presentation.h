// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repair_item.h"

#include <QColor>
#include <QLocale>
#include <QPalette>
#include <QString>

namespace reelmend {

// Which palette colour a row's state is drawn in.
enum class StateColour { secondary, accent, green, red };

// What a row of the video list shows for one item, without any widget.
struct RepairRowPresentation {
    QString statusText;
    StateColour stateColour = StateColour::secondary;
    QString iconName;
    // Frames and duration, or the duration alone; empty when there is nothing to show.
    QString detailText;
    // The frames-and-duration form is secondary; the duration alone keeps the text colour.
    bool detailIsSecondary = false;
    // The failure's description; empty unless the repair failed.
    QString failureText;
    // Play and reveal are offered only for a video whose movie exists.
    bool finished = false;
};

RepairRowPresentation presentRepairRow(const RepairItem& item, const QLocale& locale = QLocale());
QColor stateColour(StateColour colour, const QPalette& palette);

} // namespace reelmend
