// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/theme.h"

#include <QApplication>
#include <QWidget>

namespace reelmend::theme {
namespace {

QFont scaled(double ratio, QFont::Weight weight) {
    QFont font = QApplication::font();
    const double base = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    font.setPointSizeF(base * ratio);
    font.setWeight(weight);
    return font;
}

} // namespace

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

QColor accent(const QPalette& palette) {
    return palette.color(QPalette::Highlight);
}

QColor secondary(const QPalette& palette) {
    return palette.color(QPalette::PlaceholderText);
}

QColor green(const QPalette& palette) {
    return isDark(palette) ? QColor(0x4C, 0xD9, 0x64) : QColor(0x1E, 0x9E, 0x3E);
}

QColor red(const QPalette& palette) {
    return isDark(palette) ? QColor(0xFF, 0x69, 0x61) : QColor(0xD7, 0x2C, 0x22);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QFont title2(QFont::Weight weight) {
    return scaled(22.0 / 13.0, weight);
}
QFont title3(QFont::Weight weight) {
    return scaled(20.0 / 13.0, weight);
}
QFont headline() {
    return scaled(1.0, QFont::DemiBold);
}
QFont body() {
    return scaled(1.0, QFont::Normal);
}
QFont subheadline(QFont::Weight weight) {
    return scaled(11.0 / 13.0, weight);
}
QFont caption(QFont::Weight weight) {
    return scaled(10.0 / 13.0, weight);
}

} // namespace reelmend::theme
