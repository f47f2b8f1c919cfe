// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/videos_section.h"

#include "model/app_model.h"
#include "ui/divided_list.h"
#include "ui/repair_row_view.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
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
    auto* listLayout = new QVBoxLayout(list_);
    listLayout->setContentsMargins(0, 5, 0, 5);
    rows_ = new DividedList(list_);
    rows_->setDividers(DividedList::Dividers::between, kDividerIndent);
    rows_->setRowInset(kRowInset);
    listLayout->addWidget(rows_);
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
    return rows_->row(itemID);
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
        if (auto* view = rows_->rowAs<RepairRowView>(items[row].id)) view->setItem(items[row]);
    updateHeader();
}

void VideosSection::refreshRows() {
    for (const QUuid& id : rows_->ids()) rows_->rowAs<RepairRowView>(id)->refreshFromModel();
    updateHeader();
}

void VideosSection::rebuild() {
    const QList<RepairItem>& items = model_.items();
    updateHeader();
    // Rows keep their widget while their item is listed, so a running repair's progress does
    // not rebuild the whole list.
    QList<QUuid> ids;
    QHash<QUuid, qsizetype> positions;
    for (qsizetype index = 0; index < items.size(); ++index) {
        ids.append(items[index].id);
        positions.insert(items[index].id, index);
    }
    const QList<QUuid> kept = rows_->ids();
    rows_->setRows(ids, [this, &items, &positions](const QUuid& id) {
        return new RepairRowView(model_, items[positions.value(id)], rows_);
    });
    for (const QUuid& id : kept)
        if (positions.contains(id))
            rows_->rowAs<RepairRowView>(id)->setItem(items[positions.value(id)]);
}

} // namespace reelmend
