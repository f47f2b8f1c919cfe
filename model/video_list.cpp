// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/video_list.h"

#include "platform/file_urls.h"

#include <algorithm>
#include <cmath>

namespace reelmend {

VideoList::VideoList(QObject* parent)
    : QAbstractListModel(parent) {}

int VideoList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant VideoList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size()) return {};
    const RepairItem& item = items_[index.row()];
    if (role == Qt::DisplayRole) return fileName(item.inputURL);
    if (role == kItemRole) return QVariant::fromValue(item);
    return {};
}

qsizetype VideoList::indexOf(const QUuid& id) const {
    for (qsizetype i = 0; i < items_.size(); ++i)
        if (items_[i].id == id) return i;
    return -1;
}

const RepairItem* VideoList::find(const QUuid& id) const {
    const qsizetype row = indexOf(id);
    return row < 0 ? nullptr : &items_[row];
}

void VideoList::append(RepairItem item) {
    const int row = static_cast<int>(items_.size());
    beginInsertRows({}, row, row);
    items_.append(std::move(item));
    endInsertRows();
}

bool VideoList::update(const QUuid& id, const std::function<void(RepairItem&)>& change) {
    const qsizetype row = indexOf(id);
    if (row < 0) return false;
    RepairItem& item = items_[row];
    const RepairItem before = item;
    change(item);
    item.id = before.id; // a row keeps its identity
    if (!(item == before)) {
        const QModelIndex changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed);
    }
    return true;
}

bool VideoList::markReused(const QUuid& id, const QUrl& movie, std::optional<double> duration,
                           std::optional<FrameLocation> lastFrame) {
    return update(id, [&](RepairItem& row) {
        row.state = RepairState::alreadyConverted();
        row.progress = 1;
        row.outputURL = movie;
        row.duration = duration;
        row.lastFrame = lastFrame;
    });
}

bool VideoList::remove(const QUuid& id) {
    const qsizetype row = indexOf(id);
    if (row < 0) return false;
    beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
    items_.removeAt(row);
    endRemoveRows();
    return true;
}

QSet<QUuid> VideoList::removeFinished() {
    QSet<QUuid> removed;
    // From the end, so the rows still to visit keep their positions.
    for (qsizetype row = items_.size() - 1; row >= 0; --row) {
        if (!items_[row].state.isFinished()) continue;
        removed.insert(items_[row].id);
        beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
        items_.removeAt(row);
        endRemoveRows();
    }
    return removed;
}

void VideoList::replaceAll(QList<RepairItem> items) {
    if (items_ == items) return;
    beginResetModel();
    items_ = std::move(items);
    endResetModel();
}

QString VideoList::statusLine(bool isProcessing) const {
    const auto working = std::find_if(items_.begin(), items_.end(), [](const RepairItem& item) {
        return item.state.isInProgress();
    });
    if (working != items_.end()) {
        const QString name = fileName(working->inputURL);
        if (working->state.kind() == RepairState::Kind::analyzing)
            return QStringLiteral("Inspecting %1…").arg(name);
        // std::round takes halves away from zero.
        const auto percent = static_cast<qint64>(std::round(working->progress * 100));
        // One multi-argument arg(), so a "%1" in the file name stays as it is.
        return QStringLiteral("Repairing %1 — %2%").arg(name, QString::number(percent));
    }
    if (isProcessing) return QStringLiteral("Finishing repair…");
    const int pending = pendingRepairCount();
    if (pending == 1) return QStringLiteral("1 video ready to repair");
    if (pending >= 2) return QStringLiteral("%1 videos ready to repair").arg(pending);
    if (hasRepairedItems()) return QStringLiteral("Repair complete");
    return QStringLiteral("Add one or more AVI videos to begin");
}

int VideoList::pendingRepairCount() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const RepairItem& item) {
        return item.state.kind() == RepairState::Kind::queued ||
               item.state.kind() == RepairState::Kind::failed;
    }));
}

int VideoList::queuedCount() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const RepairItem& item) {
        return item.state.kind() == RepairState::Kind::queued;
    }));
}

bool VideoList::hasRepairedItems() const {
    return std::any_of(items_.begin(), items_.end(),
                       [](const RepairItem& item) { return item.state.isFinished(); });
}

} // namespace reelmend
