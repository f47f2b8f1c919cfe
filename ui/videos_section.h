// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QModelIndex>
#include <QRect>
#include <QUuid>
#include <QWidget>
#include <optional>

class QPushButton;

namespace reelmend {

class AppModel;
class DividedList;
class RoundedPanel;
class SectionHeader;
class ThumbnailCache;

// The batch: a header with the count and the clearing buttons, then one row per video. Rows
// follow the list's ranges: an insertion or a removal touches those rows, a change redraws
// its own row, a new selection the two rows it concerns.
class VideosSection : public QWidget {
    Q_OBJECT

public:
    // thumbnails must outlive the section.
    VideosSection(AppModel& model, ThumbnailCache& thumbnails, QWidget* parent = nullptr);

    // The row showing that item once it is built; null before, or when it is not listed.
    QWidget* rowWidget(const QUuid& itemID) const;
    // Where that item's row is, or will be, in this section; empty when it is not listed.
    QRect rowRect(const QUuid& itemID) const;

protected:
    void changeEvent(QEvent* event) override;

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
    SectionHeader* header_;
    QPushButton* clearRepaired_;
    QPushButton* clearAll_;
    RoundedPanel* list_;
    DividedList* rows_;
    std::optional<QUuid> selectionShown_;
};

} // namespace reelmend
