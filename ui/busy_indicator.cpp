// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/busy_indicator.h"

#include "ui/theme.h"

#include <QPainter>

namespace reelmend {

// A free-running animation supplies an angle from 0 to 360 degrees, and each change of it repaints
// the widget, which draws a faint full ring with an arc at that angle. Showing and hiding start
// and stop the animation.
BusyIndicator::BusyIndicator(QWidget* parent)
    : QWidget(parent) {
    setFixedSize(sizeHint());
    spin_.setStartValue(0.0);
    spin_.setEndValue(360.0);
    spin_.setDuration(900);
    spin_.setLoopCount(-1);
    connect(&spin_, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void BusyIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(theme::withOpacity(theme::secondary(palette()), 0.3), 2));
    painter.drawEllipse(area);
    painter.setPen(QPen(theme::secondary(palette()), 2, Qt::SolidLine, Qt::RoundCap));
    // Arc angles count in sixteenths of a degree, anticlockwise, so the minus turns it clockwise:
    // 90 degrees gives -1440, and the span is 100 degrees.
    const int start = static_cast<int>(-spin_.currentValue().toDouble() * 16);
    painter.drawArc(area, start, 100 * 16);
}

void BusyIndicator::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    spin_.start();
}

void BusyIndicator::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    spin_.stop();
}

} // namespace reelmend
