// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/videos_section.h"

#include "model/app_model.h"
#include "ui/repair_row_view.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reelmend {
namespace {

constexpr int kDividerIndent = 52;
constexpr int kRowInset = 8;

} // namespace

VideosSection::VideosSection(AppModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model) {
    setObjectName(QStringLiteral("videosSection"));
    auto* section = new QVBoxLayout(this);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(10);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Videos"), this);
    title->setObjectName(QStringLiteral("videosTitle"));
    title->setFont(theme::headline());
    header->addWidget(title);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("videosCount"));
    header->addWidget(count_);
    header->addStretch();
    clearRepaired_ = new QPushButton(QStringLiteral("Clear Repaired"), this);
    clearRepaired_->setObjectName(QStringLiteral("clearRepairedButton"));
    header->addWidget(clearRepaired_);
    clearAll_ = new QPushButton(QStringLiteral("Clear All"), this);
    clearAll_->setObjectName(QStringLiteral("clearAllButton"));
    header->addWidget(clearAll_);
    section->addLayout(header);

    list_ = new RoundedPanel(this);
    list_->setObjectName(QStringLiteral("videosList"));
    list_->setRadius(12);
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 5, 0, 5);
    listLayout_->setSpacing(0);
    section->addWidget(list_);

    connect(clearRepaired_, &QPushButton::clicked, this, [this] { model_.clearRepaired(); });
    connect(clearAll_, &QPushButton::clicked, this, [this] { model_.clearAll(); });
    // Rows come and go with the list; a changed row redraws its own widget in place.
    VideoList& videos = model_.videos();
    connect(&videos, &VideoList::rowsInserted, this, &VideosSection::rebuild);
    connect(&videos, &VideoList::rowsRemoved, this, &VideosSection::rebuild);
    connect(&videos, &VideoList::modelReset, this, &VideosSection::rebuild);
    connect(&videos, &VideoList::dataChanged, this, &VideosSection::updateRows);
    connect(&model_, &AppModel::selectedItemIDChanged, this, &VideosSection::refreshRows);
    connect(&model_.repairRun(), &RepairRun::isProcessingChanged, this,
            &VideosSection::refreshRows);
    rebuild();
}

void VideosSection::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) rebuild();
}

QWidget* VideosSection::rowWidget(const QUuid& itemID) const {
    return rows_.value(itemID, nullptr);
}

void VideosSection::updateHeader() {
    const QPalette& colours = palette();
    count_->setText(QString::number(model_.items().size()));
    theme::setTextColour(count_, theme::secondary(colours));
    clearRepaired_->setEnabled(!model_.isProcessing() && model_.videos().hasRepairedItems());
    clearAll_->setEnabled(!model_.isProcessing());
    list_->setFill(theme::withOpacity(theme::secondary(colours), 0.055));
}

void VideosSection::updateRows(const QModelIndex& first, const QModelIndex& last) {
    const QList<RepairItem>& items = model_.items();
    for (int row = first.row(); row <= last.row() && row < items.size(); ++row)
        if (RepairRowView* view = rows_.value(items[row].id, nullptr)) view->setItem(items[row]);
    updateHeader();
}

void VideosSection::refreshRows() {
    for (RepairRowView* view : std::as_const(rows_)) view->refreshFromModel();
    updateHeader();
}

void VideosSection::rebuild() {
    const QList<RepairItem>& items = model_.items();
    const QPalette& colours = palette();
    updateHeader();

    // Empty the list's layout; rows are kept for reuse, dividers are made anew.
    while (QLayoutItem* entry = listLayout_->takeAt(0)) {
        if (QLayout* inner = entry->layout()) {
            while (QLayoutItem* innerEntry = inner->takeAt(0)) {
                if (QWidget* widget = innerEntry->widget();
                    widget && widget->objectName() == QLatin1String("rowDivider"))
                    delete widget;
                delete innerEntry;
            }
        }
        delete entry;
    }

    // Rows keep their widget while their item is listed, so a running repair's progress does
    // not rebuild the whole list.
    QHash<QUuid, RepairRowView*> kept;
    for (qsizetype index = 0; index < items.size(); ++index) {
        const RepairItem& item = items[index];
        RepairRowView* row = rows_.take(item.id);
        if (row)
            row->setItem(item);
        else
            row = new RepairRowView(model_, item, list_);
        kept.insert(item.id, row);

        auto* padded = new QHBoxLayout;
        padded->setContentsMargins(kRowInset, 0, kRowInset, 0);
        padded->addWidget(row);
        listLayout_->addLayout(padded);
        row->show();

        if (index + 1 == items.size()) continue;
        auto* divider = new QFrame(list_);
        divider->setObjectName(QStringLiteral("rowDivider"));
        divider->setFrameShape(QFrame::HLine);
        divider->setFrameShadow(QFrame::Plain);
        divider->setFixedHeight(1);
        theme::setTextColour(divider, theme::withOpacity(theme::secondary(colours), 0.35));
        auto* indented = new QHBoxLayout;
        indented->setContentsMargins(kDividerIndent, 0, 0, 0);
        indented->addWidget(divider);
        listLayout_->addLayout(indented);
        divider->show();
    }

    // A removed row may be the one whose button is being clicked right now.
    for (RepairRowView* gone : std::as_const(rows_)) {
        gone->hide();
        gone->deleteLater();
    }
    rows_ = std::move(kept);
}

} // namespace reelmend
