// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repair_item.h"

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QUuid>
#include <array>
#include <functional>

namespace reelmend {

// The videos of the window, one row each, in the order they were added. Changes are announced
// by range: a batch arrives as one insertion, a change to one row announces that row only
// (dataChanged), so a view redraws one widget, never the whole list.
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

    // Adds the rows at the end, in one insertion.
    void append(QList<RepairItem> items);
    bool remove(const QUuid& id);
    // Removes every repaired or reused video, a run of neighbouring rows at a time; answers
    // their ids.
    QSet<QUuid> removeFinished();
    void replaceAll(QList<RepairItem> items);

    // What happens to a row. Each answers false when the id is no longer listed, and announces
    // the row when it changed.
    // Due for repair again, with nothing kept from an earlier one; a row the run is working on
    // keeps its state.
    bool requeue(const QUuid& id);
    bool markAnalyzing(const QUuid& id);
    bool markRepairing(const QUuid& id);
    // How far the repair is; only while the row is repairing.
    bool setProgress(const QUuid& id, double fraction);
    // The fetch has placed the video's copy at avi and goes on to repair it.
    bool setInputFile(const QUuid& id, const LocalFile& avi);
    // A video fetched from a printer: downloading, or repairing, and how far.
    bool setFetchPhase(const QUuid& id, bool downloading, double fraction);
    // The fetch has placed the video at avi (a free name when the planned one was taken); the
    // row is the list's own again, for the repair run to retry should its repair fail.
    bool markFetched(const QUuid& id, const LocalFile& avi);
    // The video's last whole frame, once its frames are found.
    bool setLastFrame(const QUuid& id, const FrameLocation& frame);
    // What the repair found along the way, for the row to say.
    struct RepairNotes {
        bool frameRateAssumed = false;
        qint64 skippedFrames = 0;
        bool resynchronised = false;
    };
    bool markCompleted(const QUuid& id, const LocalFile& movie, qint64 frameCount, double duration,
                       RepairNotes notes);
    bool markCompleted(const QUuid& id, const LocalFile& movie, qint64 frameCount,
                       double duration) {
        return markCompleted(id, movie, frameCount, duration, RepairNotes{});
    }
    bool markFailed(const QUuid& id, const QString& description);
    // The row's video was repaired before: its earlier movie stands for the repair. Its
    // running time and last frame follow once the movie has been read (setMovieDetails).
    bool markReused(const QUuid& id, const LocalFile& movie);
    // An MP4 was shared from the row's movie.
    bool setSharedMovie(const QUuid& id, const LocalFile& mp4);
    bool setMovieDetails(const QUuid& id, const LocalFile& movie, std::optional<double> duration,
                         std::optional<FrameLocation> lastFrame);

    // Queries the window shows.
    QString statusLine(bool isProcessing, bool cancelled = false) const;
    int pendingRepairCount() const {
        return count(RepairState::Kind::queued) + count(RepairState::Kind::failed);
    }
    int queuedCount() const { return count(RepairState::Kind::queued); }
    bool hasRepairedItems() const {
        return count(RepairState::Kind::completed) + count(RepairState::Kind::alreadyConverted) > 0;
    }

private:
    // Changes the item with that id, if it is still listed; announces the row when it changed.
    bool update(const QUuid& id, const std::function<void(RepairItem&)>& change);
    int count(RepairState::Kind kind) const { return counts_[static_cast<std::size_t>(kind)]; }
    void recount();

    QList<RepairItem> items_;
    std::array<int, 7> counts_{}; // rows in each state
};

} // namespace reelmend
