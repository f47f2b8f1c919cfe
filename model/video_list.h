// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repair_item.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QUuid>
#include <functional>

namespace reelmend {

// The videos of the window, one row each, in the order they were added. A change to one row
// announces that row only (dataChanged), so a view redraws one widget, never the whole list.
class VideoList : public QAbstractListModel {
    Q_OBJECT

public:
    // The whole RepairItem of a row, for views that draw it themselves.
    static constexpr int kItemRole = Qt::UserRole + 1;

    explicit VideoList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const QList<RepairItem>& items() const { return items_; }
    // The row of that id, or -1.
    qsizetype indexOf(const QUuid& id) const;
    // The listed item of that id, or null; valid until the list next changes.
    const RepairItem* find(const QUuid& id) const;

    void append(RepairItem item);
    // Changes the item with that id, if it is still listed; announces the row when it changed.
    bool update(const QUuid& id, const std::function<void(RepairItem&)>& change);
    // The row's video was repaired before: its earlier movie stands for the repair.
    bool markReused(const QUuid& id, const QUrl& movie, std::optional<double> duration,
                    std::optional<FrameLocation> lastFrame);
    bool remove(const QUuid& id);
    // Removes every repaired or reused video; answers their ids.
    QSet<QUuid> removeFinished();
    void replaceAll(QList<RepairItem> items);

    // Queries the window shows.
    QString statusLine(bool isProcessing) const;
    int pendingRepairCount() const; // queued or failed
    int queuedCount() const;
    bool hasRepairedItems() const;

private:
    QList<RepairItem> items_;
};

} // namespace reelmend
