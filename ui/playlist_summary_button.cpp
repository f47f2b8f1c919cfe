// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/playlist_summary_button.h"

#include "ui/theme.h"

#include <QLayout>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace reelmend {

// Acts as a clickable surface whose size comes from the layout put into it and whose own painting
// is limited to feedback. The child widgets draw the content over it.
PlaylistSummaryButton::PlaylistSummaryButton(QWidget* parent)
    : QAbstractButton(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

// Until a layout is set the button asks for no room at all, here and in minimumSizeHint.
QSize PlaylistSummaryButton::sizeHint() const {
    return layout() ? layout()->sizeHint() : QSize(0, 0);
}

QSize PlaylistSummaryButton::minimumSizeHint() const {
    return layout() ? layout()->minimumSize() : QSize(0, 0);
}

void PlaylistSummaryButton::paintEvent(QPaintEvent*) {
    // Plain: nothing but a press shade and the keyboard focus.
    QStylePainter painter(this);
    if (isDown()) painter.fillRect(rect(), theme::withOpacity(theme::secondary(palette()), 0.08));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        // Takes over this widget's rectangle, state and palette, which the style needs to draw the
        // frame.
        focus.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace reelmend
