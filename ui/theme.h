// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace reelmend::theme {

// Colours taken from the palette, so light and dark desktops both look right.
QColor accent(const QPalette& palette);
QColor secondary(const QPalette& palette);
// Green and red tones that read well on light and dark palettes.
QColor green(const QPalette& palette);
QColor red(const QPalette& palette);
QColor withOpacity(QColor color, double opacity);
// Draws the widget's text in colour, keeping the rest of its palette.
void setTextColour(QWidget* widget, const QColor& colour);
bool isDark(const QPalette& palette);

// Text styles as fixed ratios of the application font.
QFont title2(QFont::Weight weight = QFont::Normal);
QFont title3(QFont::Weight weight = QFont::Normal);
QFont headline();
QFont body();
QFont subheadline(QFont::Weight weight = QFont::Normal);
QFont caption(QFont::Weight weight = QFont::Normal);

} // namespace reelmend::theme
