// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/videos_section.h"

#include "model/app_model.h"
#include "ui/divided_list.h"
#include "ui/repair_row_view.h"
#include "ui/rounded_panel.h"
#include "ui/section_header.h"
#include "ui/theme.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace reelmend {
namespace {

constexpr int kDividerIndent = 52;
constexpr int kRowInset = 8;

} // namespace

VideosSection::VideosSection(AppModel& model, ThumbnailCache& thumbnails, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , thumbnails_(thumbnails) {
    setObjectName(QStringLiteral("videosSection"));
    auto* section = new QVBoxLayout(this);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(10);

    header_ = new SectionHeader(tr("Videos"), QStringLiteral("videos"), this);
    clearRepaired_ =
        header_->addButton(tr("Clear Repaired"), QStringLiteral("clearRepairedButton"));
    clearAll_ = header_->addButton(tr("Clear All"), QStringLiteral("clearAllButton"));
    section->addWidget(header_);

    list_ = new RoundedPanel(this);
    list_->setObjectName(QStringLiteral("videosList"));
    list_->setRadius(12);
    list_->setFill(theme::withOpacity(theme::secondary(palette()), 0.055));
    auto* listLayout = new QVBoxLayout(list_);
    listLayout->setContentsMargins(0, 5, 0, 5);
    rows_ = new DividedList([this](const QUuid& id) { return makeRow(id); }, list_);
    rows_->setObjectName(QStringLiteral("videoRows"));
    rows_->setDividers(DividedList::Dividers::between, kDividerIndent);
    rows_->setRowInset(kRowInset);
    listLayout->addWidget(rows_);
    section->addWidget(list_);

    connect(clearRepaired_, &QPushButton::clicked, this, [this] { model_.clearRepaired(); });
    connect(clearAll_, &QPushButton::clicked, this, [this] { model_.clearAll(); });
    VideoList& videos = model_.videos();
    connect(&videos, &VideoList::rowsInserted, this, &VideosSection::rowsInserted);
    connect(&videos, &VideoList::rowsRemoved, this, &VideosSection::rowsRemoved);
    connect(&videos, &VideoList::modelReset, this, &VideosSection::reset);
    connect(&videos, &VideoList::dataChanged, this, &VideosSection::updateRows);
    connect(&model_, &AppModel::selectedItemIDChanged, this, &VideosSection::selectionChanged);
    connect(&model_.repairRun(), &RepairRun::isProcessingChanged, this,
            &VideosSection::processingChanged);
    // A share begins or ends: every row offers "Share…" again or not; its progress reaches
    // the one row whose movie it is.
    connect(&model_, &AppModel::sharingItemIDChanged, this, [this] {
        for (QWidget* view : rows_->builtRows()) static_cast<RepairRowView*>(view)->refreshShare();
    });
    connect(&model_.shareRun(), &ShareRun::progressChanged, this, [this] {
        if (const std::optional<QUuid>& id = model_.sharingItemID())
            if (auto* view = rows_->rowAs<RepairRowView>(*id)) view->refreshShare();
    });
    selectionShown_ = model_.selectedItemID();
    reset();
}

QWidget* VideosSection::makeRow(const QUuid& id) {
    const RepairItem* item = model_.videos().find(id);
    return new RepairRowView(model_, thumbnails_, item ? *item : RepairItem{}, rows_);
}

void VideosSection::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        list_->setFill(theme::withOpacity(theme::secondary(palette()), 0.055));
}

QWidget* VideosSection::rowWidget(const QUuid& itemID) const {
    return rows_->row(itemID);
}

QRect VideosSection::rowRect(const QUuid& itemID) const {
    const QRect inList = rows_->rowRect(itemID);
    if (inList.isNull()) return {};
    return inList.translated(rows_->mapTo(this, QPoint(0, 0)));
}

void VideosSection::updateHeader() {
    header_->setCount(model_.items().size());
    clearRepaired_->setEnabled(!model_.isProcessing() && model_.videos().hasRepairedItems());
    clearAll_->setEnabled(!model_.isProcessing());
}

void VideosSection::rowsInserted(const QModelIndex&, int first, int last) {
    const QList<RepairItem>& items = model_.items();
    QList<QUuid> ids;
    ids.reserve(last - first + 1);
    for (int row = first; row <= last; ++row) ids.append(items[row].id);
    rows_->insertRows(first, ids);
    updateHeader();
}

void VideosSection::rowsRemoved(const QModelIndex&, int first, int last) {
    rows_->removeRows(first, last - first + 1);
    updateHeader();
}

void VideosSection::reset() {
    QList<QUuid> ids;
    ids.reserve(model_.items().size());
    for (const RepairItem& item : model_.items()) ids.append(item.id);
    rows_->resetRows(ids);
    // Kept rows show their item as it is now.
    for (const RepairItem& item : model_.items())
        if (auto* view = rows_->rowAs<RepairRowView>(item.id)) view->setItem(item);
    updateHeader();
}

void VideosSection::updateRows(const QModelIndex& first, const QModelIndex& last) {
    const QList<RepairItem>& items = model_.items();
    for (int row = first.row(); row <= last.row() && row < items.size(); ++row)
        if (auto* view = rows_->rowAs<RepairRowView>(items[row].id)) view->setItem(items[row]);
    updateHeader();
}

void VideosSection::selectionChanged() {
    const std::optional<QUuid> selected = model_.selectedItemID();
    for (const std::optional<QUuid>& id : {selectionShown_, selected})
        if (id)
            if (auto* view = rows_->rowAs<RepairRowView>(*id)) view->refreshFromModel();
    selectionShown_ = selected;
}

void VideosSection::processingChanged() {
    // Only the rows built so far exist to be told; the others are built as they are now.
    for (QWidget* view : rows_->builtRows())
        static_cast<RepairRowView*>(view)->setRemovable(!model_.isProcessing());
    updateHeader();
}

} // namespace reelmend
