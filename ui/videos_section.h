// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/list_section.h"

#include <QModelIndex>
#include <QRect>
#include <QUuid>
#include <optional>

class QPushButton;

namespace reelmend {

class AppModel;
class ThumbnailCache;

// The batch: a header with the count and the clearing buttons, then one row per video. Rows
// follow the list's ranges: an insertion or a removal touches those rows, a change redraws
// its own row, a new selection the two rows it concerns.
class VideosSection : public ListSection {
    Q_OBJECT

public:
    // thumbnails must outlive the section.
    VideosSection(AppModel& model, ThumbnailCache& thumbnails, QWidget* parent = nullptr);

    // The row showing that item once it is built; null before, or when it is not listed.
    QWidget* rowWidget(const QUuid& itemID) const;
    // Where that item's row is, or will be, in this section; empty when it is not listed.
    QRect rowRect(const QUuid& itemID) const;

private:
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);
    void reset();
    void updateRows(const QModelIndex& first, const QModelIndex& last);
    void selectionChanged();
    void processingChanged();
    void updateHeader();
    QWidget* makeRow(const QUuid& id);

    AppModel& model_;
    ThumbnailCache& thumbnails_;
    QPushButton* clearRepaired_ = nullptr;
    QPushButton* clearAll_ = nullptr;
    std::optional<QUuid> selectionShown_;
};

} // namespace reelmend
