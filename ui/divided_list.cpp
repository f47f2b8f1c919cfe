// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/divided_list.h"

#include "ui/theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace reelmend {

DividedList::DividedList(QWidget* parent)
    : QWidget(parent)
    , layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void DividedList::setDividers(Dividers dividers, int indent) {
    dividers_ = dividers;
    dividerIndent_ = indent;
    layOut();
}

void DividedList::setRowInset(int inset) {
    rowInset_ = inset;
    layOut();
}

void DividedList::setSpacing(int spacing) {
    layout_->setSpacing(spacing);
}

void DividedList::setRows(const QList<QUuid>& ids,
                          const std::function<QWidget*(const QUuid&)>& make) {
    // The same rows in the same order: nothing to make, move or remove.
    if (ids == ids_) return;
    QHash<QUuid, QWidget*> kept;
    for (const QUuid& id : ids) {
        QWidget* view = rows_.take(id);
        if (!view) view = make(id);
        kept.insert(id, view);
    }
    // A removed row may be the one whose button is being clicked right now.
    for (QWidget* gone : std::as_const(rows_)) {
        gone->hide();
        gone->deleteLater();
    }
    rows_ = std::move(kept);
    ids_ = ids;
    layOut();
}

QWidget* DividedList::makeDivider() {
    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("listDivider"));
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setFixedHeight(1);
    theme::setTextColour(divider, theme::withOpacity(theme::secondary(palette()), 0.35));
    dividerWidgets_.append(divider);
    auto* indented = new QHBoxLayout;
    indented->setContentsMargins(dividerIndent_, 0, 0, 0);
    indented->addWidget(divider);
    layout_->addLayout(indented);
    divider->show();
    return divider;
}

void DividedList::layOut() {
    // Rows are moved into a fresh order; dividers are made anew.
    while (QLayoutItem* entry = layout_->takeAt(0)) {
        if (QLayout* inner = entry->layout())
            while (QLayoutItem* innerEntry = inner->takeAt(0)) delete innerEntry;
        delete entry;
    }
    qDeleteAll(dividerWidgets_);
    dividerWidgets_.clear();

    for (qsizetype index = 0; index < ids_.size(); ++index) {
        if (dividers_ == Dividers::beforeEach || (dividers_ == Dividers::between && index > 0))
            makeDivider();
        QWidget* view = rows_.value(ids_[index]);
        auto* inset = new QHBoxLayout;
        inset->setContentsMargins(rowInset_, 0, rowInset_, 0);
        inset->addWidget(view);
        layout_->addLayout(inset);
        view->show();
    }
}

void DividedList::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        for (QWidget* divider : std::as_const(dividerWidgets_))
            theme::setTextColour(divider, theme::withOpacity(theme::secondary(palette()), 0.35));
}

} // namespace reelmend
