// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/videos_section.h"

#include "model/app_model.h"
#include "ui/repair_row_view.h"
#include "ui/section_header.h"

#include <QPushButton>

namespace reelmend {
namespace {

// Keeps the row widgets and the header in step with the model's videos. Each change signal of the
// list becomes the matching insert, remove, reset or update of rows, after which the header is
// refreshed. Rows are addressed by item id and made by makeRow; one that is not built yet is
// skipped, as it reads the current item when it is made. Selection, sharing and processing reach
// the built rows through separate handlers.
constexpr int kDividerIndent = 52;
constexpr int kRowInset = 8;

} // namespace

// The callback is handed to the base before model_ and thumbnails_ are set, and makeRow reads
// both, so it must not be called until this constructor's body runs.
VideosSection::VideosSection(AppModel& model, ThumbnailCache& thumbnails, QWidget* parent)
    : ListSection(
          tr("Videos"), QStringLiteral("videos"), [this](const QUuid& id) { return makeRow(id); },
          parent)
    , model_(model)
    , thumbnails_(thumbnails) {
    setObjectName(QStringLiteral("videosSection"));
    clearRepaired_ =
        header()->addButton(tr("Clear Repaired"), QStringLiteral("clearRepairedButton"));
    clearAll_ = header()->addButton(tr("Clear All"), QStringLiteral("clearAllButton"));
    setRowsOnPanel()->setObjectName(QStringLiteral("videosList"));
    rows()->setObjectName(QStringLiteral("videoRows"));
    rows()->setDividers(DividedList::Dividers::between, kDividerIndent);
    rows()->setRowInset(kRowInset);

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
        // The cast relies on makeRow being the source of these rows: it creates nothing but
        // RepairRowView.
        for (QWidget* view : rows()->builtRows()) static_cast<RepairRowView*>(view)->refreshShare();
    });
    connect(&model_.shareRun(), &ShareRun::progressChanged, this, [this] {
        if (const std::optional<QUuid>& id = model_.sharingItemID())
            if (auto* view = rows()->rowAs<RepairRowView>(*id)) view->refreshShare();
    });
    // Remembered so that the first selection change knows which row to unmark.
    selectionShown_ = model_.selectedItemID();
    // The signals cover later changes only; this brings in the videos the model already has.
    reset();
}

QWidget* VideosSection::makeRow(const QUuid& id) {
    const RepairItem* item = model_.videos().find(id);
    // An id that is no longer in the list gets a row with a default item, so the caller still
    // receives a widget.
    return new RepairRowView(model_, thumbnails_, item ? *item : RepairItem{}, rows());
}

QWidget* VideosSection::rowWidget(const QUuid& itemID) const {
    return rows()->row(itemID);
}

QRect VideosSection::rowRect(const QUuid& itemID) const {
    const QRect inList = rows()->rowRect(itemID);
    if (inList.isNull()) return {};
    // From the list's coordinates to the section's: with the list at (16, 40), a row at y 120 is
    // answered at y 160.
    return inList.translated(rows()->mapTo(this, QPoint(0, 0)));
}

void VideosSection::updateHeader() {
    header()->setCount(model_.items().size());
    // Clearing is off during a run, which is why processingChanged calls this method too.
    clearRepaired_->setEnabled(!model_.isProcessing() && model_.videos().hasRepairedItems());
    clearAll_->setEnabled(!model_.isProcessing());
}

void VideosSection::rowsInserted(const QModelIndex&, int first, int last) {
    const QList<RepairItem>& items = model_.items();
    QList<QUuid> ids;
    ids.reserve(last - first + 1);
    // The model emits this signal after inserting, so these positions already hold the new items.
    // Both ends are included: 2 to 4 gives three ids.
    for (int row = first; row <= last; ++row) ids.append(items[row].id);
    rows()->insertRows(first, ids);
    updateHeader();
}

void VideosSection::rowsRemoved(const QModelIndex&, int first, int last) {
    // The list wants a count, and last is included: rows 2 to 4 make 4 - 2 + 1 = 3.
    rows()->removeRows(first, last - first + 1);
    updateHeader();
}

void VideosSection::reset() {
    QList<QUuid> ids;
    ids.reserve(model_.items().size());
    for (const RepairItem& item : model_.items()) ids.append(item.id);
    // The rows must match the new ids before the loop below looks them up.
    rows()->resetRows(ids);
    // Kept rows show their item as it is now.
    for (const RepairItem& item : model_.items())
        if (auto* view = rows()->rowAs<RepairRowView>(item.id)) view->setItem(item);
    updateHeader();
}

void VideosSection::updateRows(const QModelIndex& first, const QModelIndex& last) {
    const QList<RepairItem>& items = model_.items();
    // The size check keeps a range that reaches past the current items from reading outside them.
    for (int row = first.row(); row <= last.row() && row < items.size(); ++row)
        if (auto* view = rows()->rowAs<RepairRowView>(items[row].id)) view->setItem(items[row]);
    updateHeader();
}

void VideosSection::selectionChanged() {
    const std::optional<QUuid> selected = model_.selectedItemID();
    // Only the row that lost the selection and the one that gained it can look different. Either
    // may be absent, when nothing was or is selected.
    for (const std::optional<QUuid>& id : {selectionShown_, selected})
        if (id)
            if (auto* view = rows()->rowAs<RepairRowView>(*id)) view->refreshFromModel();
    // Stored after the loop, which still needs the old id to refresh the row that was selected
    // before.
    selectionShown_ = selected;
}

void VideosSection::processingChanged() {
    // Only the rows built so far exist to be told; the others are built as they are now.
    for (QWidget* view : rows()->builtRows())
        static_cast<RepairRowView*>(view)->setRemovable(!model_.isProcessing());
    updateHeader();
}

} // namespace reelmend
