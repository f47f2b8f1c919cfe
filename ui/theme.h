// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace reelmend::theme {

// Colours taken from the palette, so light and dark desktops both look right. Every colour
// meant for text reads at least kReadableContrast against the window, with room to spare for
// the faint fills of panels and rows.
QColor accent(const QPalette& palette); // fills and icons
QColor accentText(const QPalette& palette);
QColor secondary(const QPalette& palette);
// Green and red tones that read well on light and dark palettes.
QColor green(const QPalette& palette);
QColor red(const QPalette& palette);
QColor withOpacity(QColor color, double opacity);
// Draws the widget's text in colour, keeping the rest of its palette; also inside buttons, whose
// children draw with the button text colour.
void setTextColour(QWidget* widget, const QColor& colour);
bool isDark(const QPalette& palette);

// The contrast ratio of two opaque colours, from 1 to 21, as accessibility guidelines define it.
double contrastRatio(const QColor& first, const QColor& second);
// over drawn with its alpha on top of the opaque under.
QColor composited(const QColor& over, const QColor& under);
// text, moved towards black on a light background or white on a dark one until it reaches the
// given contrast against background.
QColor readableOn(QColor text, const QColor& background, double ratio);
// Normal text must reach 4.5:1.
inline constexpr double kReadableContrast = 4.5;

// The smallest text the window draws, in points.
inline constexpr double kSmallestPointSize = 9.0;

// Text styles as fixed ratios of the application font.
QFont title2(QFont::Weight weight = QFont::Normal);
QFont title3(QFont::Weight weight = QFont::Normal);
QFont headline();
QFont body();
QFont subheadline(QFont::Weight weight = QFont::Normal);
QFont caption(QFont::Weight weight = QFont::Normal);

} // namespace reelmend::theme
