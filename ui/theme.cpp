// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/theme.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace reelmend::theme {

// Derives fonts from the application font and colours from the palette passed in, and keeps no
// state. Text colours go through readableOn(), which shifts them towards black or white for
// contrast with the window colour. The results are plain values, so callers must ask again after a
// palette change.
bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

// Scales the alpha the colour already has: 0.5 with an opacity of 0.16 gives 0.08.
QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

namespace {

// Text colours aim a little above the guideline, so that a panel's faint tint under the text
// still leaves it readable.
constexpr double kTextContrastAim = 5.0;

// A font sized in pixels reports a point size of -1, so 10 is used as the base. With a base of 13,
// the 22/13 ratio gives 22 points.
QFont scaled(double ratio, QFont::Weight weight) {
    QFont font = QApplication::font();
    const double base = font.pointSizeF() > 0 ? font.pointSizeF() : 10.0;
    font.setPointSizeF(std::max(base * ratio, kSmallestPointSize));
    font.setWeight(weight);
    return font;
}

QColor readableOnWindow(const QColor& colour, const QPalette& palette) {
    return readableOn(colour, palette.color(QPalette::Window), kTextContrastAim);
}

double luminance(const QColor& colour) {
    // Undoes the sRGB curve, as the weights below apply to linear light. They add up to 1, so
    // luminance runs from 0 to 1.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

} // namespace

// The order of the colours does not matter. Equal colours give 1, and black on white gives 1.05 /
// 0.05 = 21.
double contrastRatio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The result is opaque, and under's own alpha is ignored: white at 0.06 over black gives 0.06 in
// each channel.
QColor composited(const QColor& over, const QColor& under) {
    const double alpha = over.alphaF();
    const auto mix = [alpha](double top, double bottom) {
        return top * alpha + bottom * (1 - alpha);
    };
    return QColor::fromRgbF(static_cast<float>(mix(over.redF(), under.redF())),
                            static_cast<float>(mix(over.greenF(), under.greenF())),
                            static_cast<float>(mix(over.blueF(), under.blueF())));
}

// Each step covers 6% of the remaining way to the target, and none is taken if the contrast
// already suffices. After 40 steps about 8% of the way is left (0.94 to the power 40), and the
// loop ends.
QColor readableOn(QColor text, const QColor& background, double ratio) {
    // Near 0.18 black and white contrast about equally, 0.23 / 0.05 = 4.6 against 1.05 / 0.23 =
    // 4.57, so this picks the stronger one.
    const QColor target = luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    // A translucent colour, such as a desktop's placeholder text, as it shows on the background.
    text = composited(text, background);
    // Small steps keep the hue recognisable; black or white always get there.
    for (int step = 0; step < 40 && contrastRatio(text, background) < ratio; ++step)
        text = composited(withOpacity(target, 0.06), text);
    return text;
}

QColor accent(const QPalette& palette) {
    return palette.color(QPalette::Highlight);
}

QColor accentText(const QPalette& palette) {
    return readableOnWindow(accent(palette), palette);
}

QColor secondary(const QPalette& palette) {
    return readableOnWindow(palette.color(QPalette::PlaceholderText), palette);
}

QColor green(const QPalette& palette) {
    return readableOnWindow(isDark(palette) ? QColor(0x4C, 0xD9, 0x64) : QColor(0x1E, 0x9E, 0x3E),
                            palette);
}

QColor red(const QPalette& palette) {
    return readableOnWindow(isDark(palette) ? QColor(0xFF, 0x69, 0x61) : QColor(0xD7, 0x2C, 0x22),
                            palette);
}

// Labels draw with WindowText and buttons with ButtonText, so setting both serves either kind.
// Starting from the widget's own palette keeps its other colours.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::ButtonText, colour);
    widget->setPalette(colours);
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
