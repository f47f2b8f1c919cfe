// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/rounded_panel.h"

#include <QPainter>
#include <QPainterPath>

namespace reelmend {

// Paints a rounded rectangle from values the setters store. Each setter only schedules a repaint,
// so several changes in a row are normally drawn by one paintEvent().
RoundedPanel::RoundedPanel(QWidget* parent)
    : QWidget(parent) {}

void RoundedPanel::setRadius(qreal radius) {
    radius_ = radius;
    update();
}

void RoundedPanel::setFill(const QColor& fill) {
    fill_ = fill;
    update();
}

void RoundedPanel::setBorder(const QColor& color, qreal width, bool dashed) {
    borderColor_ = color;
    borderWidth_ = width;
    dashed_ = dashed;
    update();
}

void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The border is stroked inside the edge, so it never spills out of the widget.
    const qreal inset = borderWidth_ / 2;
    // A pen covers half its width on each side of the path: with width 2 the path moves in by 1,
    // and the stroke covers 0 to 2 from the edge.
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath shape;
    shape.addRoundedRect(area, radius_, radius_);
    painter.fillPath(shape, fill_);
    // Returning here also keeps a zero width out of the dash division below.
    if (borderWidth_ <= 0 || borderColor_.alpha() == 0) return;
    QPen pen(borderColor_, borderWidth_);
    if (dashed_)
        pen.setDashPattern({9 / borderWidth_, 7 / borderWidth_}); // 9 points drawn, 7 blank
    painter.setPen(pen);
    painter.drawPath(shape);
}

} // namespace reelmend
