// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tab_order.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace reelmend {
namespace {

// Each part's children by their place in it, so a part's controls stay together.
void collect(QWidget* parent, QList<QWidget*>& ordered) {
    QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // By the middle of each line, in steps coarse enough that controls centred on one line
    // but of different heights count as one line, read left to right.
    const auto line = [](const QWidget* widget) { return widget->geometry().center().y() / 4; };
    std::stable_sort(children.begin(), children.end(), [&line](const QWidget* a, const QWidget* b) {
        return line(a) != line(b) ? line(a) < line(b) : a->x() < b->x();
    });
    for (QWidget* child : std::as_const(children)) {
        if (child->isWindow()) continue; // sheets keep their own order
        if (child->focusPolicy() & Qt::TabFocus) ordered.append(child);
        collect(child, ordered);
    }
}

} // namespace

void orderTabsTopToBottom(QWidget* root) {
    // Places come from the layouts, which may still be waiting to run.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<QWidget*> ordered;
    collect(root, ordered);
    for (qsizetype i = 0; i + 1 < ordered.size(); ++i)
        QWidget::setTabOrder(ordered[i], ordered[i + 1]);
}

} // namespace reelmend
