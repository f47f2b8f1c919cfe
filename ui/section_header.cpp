// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/section_header.h"

#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace reelmend {

// Lays out a title, a count and a stretch in one row, so buttons that addButton() appends later
// land to the right of the stretch. The count is blank until setCount() is called.
SectionHeader::SectionHeader(const QString& title, const QString& namePrefix, QWidget* parent)
    : QWidget(parent)
    , row_(new QHBoxLayout(this))
    , count_(new QLabel(this)) {
    row_->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(namePrefix + QStringLiteral("Title"));
    heading->setFont(theme::headline());
    row_->addWidget(heading);
    count_->setObjectName(namePrefix + QStringLiteral("Count"));
    theme::setTextColour(count_, theme::secondary(palette()));
    row_->addWidget(count_);
    row_->addStretch();
}

void SectionHeader::setCount(qsizetype count) {
    count_->setText(QString::number(count));
}

QPushButton* SectionHeader::addButton(const QString& text, const QString& objectName) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    row_->addWidget(button);
    return button;
}

void SectionHeader::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The colour was worked out from the old palette and fixed on the label, so it would not
    // follow by itself. Setting the label's palette does not send this widget another
    // PaletteChange.
    if (event->type() == QEvent::PaletteChange)
        theme::setTextColour(count_, theme::secondary(palette()));
}

} // namespace reelmend
