// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accent_button.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace reelmend {
namespace {

// Paints a push button by hand: coloursFor derives fill, label and ring from the palette, and
// paintEvent draws them with an optional symbol before the text. sizeHint and paintEvent share the
// symbol size, gap and ring margin, so a change to the geometry of one must be matched in the
// other.
constexpr double kRadius = 6;
constexpr int kPaddingX = 16;
constexpr int kPaddingY = 4;
constexpr int kSymbolGap = 6;
// A little above the guideline, so a hovered or pressed fill still reads.
constexpr double kLabelContrast = theme::kReadableContrast + 0.3;

} // namespace

AccentButton::Colours AccentButton::coloursFor(const QPalette& palette, bool enabled) {
    const QColor window = palette.color(QPalette::Window);
    if (!enabled) {
        // A disabled fill is the secondary colour at 0.2 opacity, flattened onto the window
        // colour. The ring colour stays invalid, which is harmless because paintEvent draws the
        // ring only when enabled.
        const QColor fill =
            theme::composited(theme::withOpacity(theme::secondary(palette), 0.2), window);
        return {fill, theme::secondary(palette), QColor()};
    }
    const QColor label = palette.color(QPalette::HighlightedText);
    // The fill moves away from the label until the label reads on it.
    const QColor fill = theme::readableOn(theme::accent(palette), label, kLabelContrast);
    return {fill, label, fill};
}

AccentButton::AccentButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent) {
    // Makes Qt repaint when the pointer enters or leaves, which the hover colour in paintEvent
    // depends on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void AccentButton::setSymbol(const QString& iconName) {
    symbol_ = iconName;
    // A symbol changes the width in sizeHint, so the layout has to ask again; a repaint alone
    // would keep the old size.
    updateGeometry();
    update();
}

int AccentButton::symbolSize() const {
    return symbol_.isEmpty() ? 0 : fontMetrics().height();
}

QSize AccentButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // A text 80 wide gives 80 + 2 * (16 + 3) = 118; a symbol of 17 adds 17 + 6, making 141.
    int width = metrics.horizontalAdvance(text()) + 2 * (kPaddingX + kRingMargin);
    if (!symbol_.isEmpty()) width += symbolSize() + kSymbolGap;
    const int height = metrics.height() + 2 * (kPaddingY + kRingMargin);
    return {width, std::max(height, minimumHeight())};
}

void AccentButton::paintEvent(QPaintEvent*) {
    const Colours colours = coloursFor(palette(), isEnabled());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QColor fill = colours.fill;
    // Pressed is tested before hovered, because a button held down is usually under the mouse as
    // well.
    if (isEnabled() && isDown())
        fill = fill.darker(115);
    else if (isEnabled() && underMouse())
        fill = fill.lighter(106);
    const QRectF body =
        QRectF(rect()).adjusted(kRingMargin, kRingMargin, -kRingMargin, -kRingMargin);
    QPainterPath shape;
    shape.addRoundedRect(body, kRadius, kRadius);
    painter.fillPath(shape, fill);

    if (hasFocus() && isEnabled()) {
        painter.setPen(QPen(colours.focusRing, 2));
        // The pen is 2 wide and centred 1 inside the edge, so it covers 0 to 2 and leaves a gap of
        // 1 before the fill at 3.
        const QRectF ring = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.drawRoundedRect(ring, kRadius + 2, kRadius + 2);
    }

    // The symbol and the text, together in the middle.
    const QFontMetrics metrics = fontMetrics();
    const int size = symbolSize();
    const int textWidth = metrics.horizontalAdvance(text());
    const int contentWidth = textWidth + (size > 0 ? size + kSymbolGap : 0);
    // At the hinted width of 141 the centre truncates to 70 and the content is 80 + 17 + 6 = 103
    // wide, so left is 70 - 51 = 19, just the ring margin plus the padding.
    int left = static_cast<int>(body.center().x()) - contentWidth / 2;
    if (size > 0) {
        const QPixmap symbol = iconPixmap(symbol_, colours.label, size, devicePixelRatioF());
        painter.drawPixmap(left, static_cast<int>(body.center().y()) - size / 2, symbol);
        left += size + kSymbolGap;
    }
    painter.setPen(colours.label);
    painter.setFont(font());
    painter.drawText(QRect(left, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

} // namespace reelmend
