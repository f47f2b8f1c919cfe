// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/list_section.h"

#include "ui/rounded_panel.h"
#include "ui/section_header.h"
#include "ui/theme.h"

#include <QEvent>
#include <QVBoxLayout>

namespace reelmend {
namespace {

// Stacks a header above a divided list and can move the list onto a tinted rounded panel. The
// panel's colour is computed from the palette, both when the panel is made and again when the
// palette changes.
QColor panelFill(const QPalette& palette) {
    return theme::withOpacity(theme::secondary(palette), 0.055);
}

} // namespace

ListSection::ListSection(const QString& title, const QString& namePrefix,
                         DividedList::RowFactory makeRow, QWidget* parent)
    : QWidget(parent)
    , header_(new SectionHeader(title, namePrefix, this))
    , rows_(new DividedList(std::move(makeRow), this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(header_);
    column->addWidget(rows_);
}

RoundedPanel* ListSection::setRowsOnPanel() {
    panel_ = new RoundedPanel(this);
    panel_->setRadius(12);
    panel_->setFill(panelFill(palette()));
    // replaceWidget() hands back the old layout item, which the caller has to delete; the rows
    // widget itself survives.
    delete layout()->replaceWidget(rows_, panel_); // the rows' old place in the column
    auto* inside = new QVBoxLayout(panel_);
    inside->setContentsMargins(0, 5, 0, 5);
    // Adding the rows to this layout also makes the panel their parent.
    inside->addWidget(rows_);
    return panel_;
}

void ListSection::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // There is no panel until setRowsOnPanel() has run.
    if (event->type() == QEvent::PaletteChange && panel_) panel_->setFill(panelFill(palette()));
}

} // namespace reelmend
