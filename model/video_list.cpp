// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/video_list.h"

#include <algorithm>
#include <cmath>

namespace reelmend {
namespace {

// The state's enumerator value is its index in counts_: queued is 0 and downloading, the last, is
// 6. An added kind needs a place in counts_ as well.
std::size_t slot(const RepairItem& item) {
    return static_cast<std::size_t>(item.state.kind());
}

} // namespace

VideoList::VideoList(QObject* parent)
    : QAbstractListModel(parent) {}

int VideoList::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant VideoList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size()) return {};
    const RepairItem& item = items_[index.row()];
    if (role == Qt::DisplayRole) return item.inputURL.fileName();
    if (role == kItemRole) return QVariant::fromValue(item);
    return {};
}

qsizetype VideoList::indexOf(const QUuid& id) const {
    for (qsizetype i = 0; i < items_.size(); ++i)
        if (items_[i].id == id) return i;
    return -1;
}

// The pointer leads into items_ and is good only until the list next changes; callers copy what
// they need beyond that. Null when no row has the id.
const RepairItem* VideoList::find(const QUuid& id) const {
    const qsizetype row = indexOf(id);
    return row < 0 ? nullptr : &items_[row];
}

void VideoList::recount() {
    // Counts from zero, for when the whole list was replaced; the other changes adjust counts_ row
    // by row. std::as_const keeps the loop from detaching a shared list.
    counts_ = {};
    for (const RepairItem& item : std::as_const(items_)) ++counts_[slot(item)];
}

void VideoList::append(QList<RepairItem> items) {
    if (items.isEmpty()) return;
    const auto first = static_cast<int>(items_.size());
    // The last row is inclusive: two items appended to three rows are announced as rows 3 to 4. An
    // empty list would put the last row before the first, hence the return above.
    beginInsertRows({}, first, first + static_cast<int>(items.size()) - 1);
    for (RepairItem& item : items) {
        ++counts_[slot(item)];
        items_.append(std::move(item));
    }
    endInsertRows();
}

// The path by which the single-row setters below change a row. It finds the row, lets change edit
// it in place, then corrects the counts and notifies the views. The result says whether the id is
// listed, not whether anything changed. As item refers into items_, change must not add or remove
// rows.
bool VideoList::update(const QUuid& id, const std::function<void(RepairItem&)>& change) {
    const qsizetype row = indexOf(id);
    if (row < 0) return false;
    RepairItem& item = items_[row];
    const RepairItem before = item;
    change(item);
    item.id = before.id; // a row keeps its identity
    // An edit that leaves the row equal, such as the same progress again, sends no signal.
    if (!(item == before)) {
        // Moves the row from its old state's count to the new one; when the state stayed the same,
        // the two steps cancel out.
        --counts_[slot(before)];
        ++counts_[slot(item)];
        const QModelIndex changed = index(static_cast<int>(row));
        emit dataChanged(changed, changed);
    }
    return true;
}

// Clears what the last repair found out, while inputURL, sharedMovie and fetchingFrom stay. A row
// in progress is left as it is, yet the result is still true.
bool VideoList::requeue(const QUuid& id) {
    return update(id, [](RepairItem& row) {
        if (row.state.isInProgress()) return; // the running batch keeps it
        row.state = RepairState::queued();
        row.progress = 0;
        row.outputURL.reset();
        row.frameCount.reset();
        row.duration.reset();
        row.lastFrame.reset();
        row.frameRateAssumed = false;
        row.skippedFrames = 0;
        row.resynchronised = false;
    });
}

bool VideoList::markAnalyzing(const QUuid& id) {
    return update(id, [](RepairItem& row) {
        row.state = RepairState::analyzing();
        row.progress = 0;
    });
}

bool VideoList::markRepairing(const QUuid& id) {
    return update(id, [](RepairItem& row) { row.state = RepairState::repairing(); });
}

// The state check keeps a late report from overwriting the 1 or 0 that markCompleted or markFailed
// has set.
bool VideoList::setProgress(const QUuid& id, double fraction) {
    return update(id, [fraction](RepairItem& row) {
        if (row.state.kind() == RepairState::Kind::repairing) row.progress = fraction;
    });
}

// Sets the state and the progress together, whatever the row's state was. In the repairing phase
// the row counts as in progress, so requeue leaves it alone.
bool VideoList::setFetchPhase(const QUuid& id, bool downloading, double fraction) {
    return update(id, [downloading, fraction](RepairItem& row) {
        row.state = downloading ? RepairState::downloading() : RepairState::repairing();
        row.progress = fraction;
    });
}

bool VideoList::setInputFile(const QUuid& id, const LocalFile& avi) {
    return update(id, [&avi](RepairItem& row) { row.inputURL = avi; });
}

// Clearing fetchingFrom ends the fetch's hold on the row; its state and progress are not touched.
bool VideoList::markFetched(const QUuid& id, const LocalFile& avi) {
    return update(id, [&avi](RepairItem& row) {
        row.inputURL = avi;
        row.fetchingFrom.clear();
    });
}

bool VideoList::setSharedMovie(const QUuid& id, const LocalFile& mp4) {
    return update(id, [&mp4](RepairItem& row) { row.sharedMovie = mp4; });
}

bool VideoList::setLastFrame(const QUuid& id, const FrameLocation& frame) {
    return update(id, [&frame](RepairItem& row) { row.lastFrame = frame; });
}

// lastFrame is not set here: setLastFrame has stored it during the repair, and it stays.
bool VideoList::markCompleted(const QUuid& id, const LocalFile& movie, qint64 frameCount,
                              double duration, RepairNotes notes) {
    return update(id, [&](RepairItem& row) {
        row.state = RepairState::completed();
        row.progress = 1;
        row.outputURL = movie;
        row.frameCount = frameCount;
        row.duration = duration;
        row.frameRateAssumed = notes.frameRateAssumed;
        row.skippedFrames = notes.skippedFrames;
        row.resynchronised = notes.resynchronised;
    });
}

bool VideoList::markFailed(const QUuid& id, const QString& description) {
    return update(id, [&description](RepairItem& row) {
        row.state = RepairState::failed(description);
        row.progress = 0;
    });
}

bool VideoList::markReused(const QUuid& id, const LocalFile& movie) {
    return update(id, [&movie](RepairItem& row) {
        row.state = RepairState::alreadyConverted();
        row.progress = 1;
        // Duration and last frame belong to one particular movie, so they survive only if the row
        // already had this one; an empty outputURL counts as different. The comparison has to come
        // before the assignment below.
        if (row.outputURL != movie) {
            row.duration.reset();
            row.lastFrame.reset();
        }
        row.outputURL = movie;
    });
}

bool VideoList::setMovieDetails(const QUuid& id, const LocalFile& movie,
                                std::optional<double> duration,
                                std::optional<FrameLocation> lastFrame) {
    return update(id, [&](RepairItem& row) {
        // Details of a movie the row no longer stands for come too late.
        if (row.state.kind() != RepairState::Kind::alreadyConverted || row.outputURL != movie)
            return;
        // Both are assigned even when empty, so an unknown value clears the one the row had.
        row.duration = duration;
        row.lastFrame = lastFrame;
    });
}

bool VideoList::remove(const QUuid& id) {
    const qsizetype row = indexOf(id);
    if (row < 0) return false;
    beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
    // The state is read for the count while the row still exists.
    --counts_[slot(items_[row])];
    items_.removeAt(row);
    endRemoveRows();
    return true;
}

QSet<QUuid> VideoList::removeFinished() {
    QSet<QUuid> removed;
    // From the end, a run of neighbouring finished rows at a time, so the rows still to visit
    // keep their positions.
    qsizetype end = items_.size();
    // With finished rows at 0, 1 and 3 and a queued one at 2, the first pass removes row 3, the
    // next steps over row 2, and the last removes rows 0 to 1 together.
    while (end > 0) {
        if (!items_[end - 1].state.isFinished()) {
            --end;
            continue;
        }
        qsizetype first = end - 1;
        while (first > 0 && items_[first - 1].state.isFinished()) --first;
        beginRemoveRows({}, static_cast<int>(first), static_cast<int>(end - 1));
        // The ids and states have to be collected before the rows are taken out below.
        for (qsizetype row = first; row < end; ++row) {
            removed.insert(items_[row].id);
            --counts_[slot(items_[row])];
        }
        items_.remove(first, end - first);
        endRemoveRows();
        end = first;
    }
    return removed;
}

void VideoList::replaceAll(QList<RepairItem> items) {
    // A reset makes views drop their selection and position, so an equal list causes none.
    if (items_ == items) return;
    beginResetModel();
    items_ = std::move(items);
    // Done before endResetModel, so views that react to the reset find counts that match the new
    // rows.
    recount();
    endResetModel();
}

QString VideoList::statusLine(bool isProcessing, bool cancelled) const {
    // Downloads are shown only while no row is being analyzed or repaired; otherwise that work
    // takes the line.
    if (count(RepairState::Kind::downloading) > 0 && count(RepairState::Kind::repairing) == 0 &&
        count(RepairState::Kind::analyzing) == 0) {
        // A download still at 0 is passed over; if none has got further, the text says it is
        // waiting.
        const auto working = std::find_if(items_.begin(), items_.end(), [](const RepairItem& item) {
            return item.state.kind() == RepairState::Kind::downloading && item.progress > 0;
        });
        if (working == items_.end()) return tr("Waiting for the printer…");
        const auto percent = static_cast<qint64>(std::round(working->progress * 100));
        //: %1 is the file name, %2 the percentage downloaded from the printer.
        return tr("Downloading %1 — %2%")
            .arg(working->inputURL.fileName(), QString::number(percent));
    }
    if (count(RepairState::Kind::analyzing) + count(RepairState::Kind::repairing) > 0) {
        // No check for end() is needed: counts_ is kept in step with items_, so a count above zero
        // means such a row exists.
        const auto working = std::find_if(items_.begin(), items_.end(), [](const RepairItem& item) {
            return item.state.isInProgress();
        });
        const QString name = working->inputURL.fileName();
        if (working->state.kind() == RepairState::Kind::analyzing)
            return tr("Inspecting %1…").arg(name);
        // std::round takes halves away from zero.
        const auto percent = static_cast<qint64>(std::round(working->progress * 100));
        // One multi-argument arg(), so a "%1" in the file name stays as it is.
        //: %1 is the file name, %2 the percentage done.
        return tr("Repairing %1 — %2%").arg(name, QString::number(percent));
    }
    // Reached when a batch runs but no row is in progress, for instance before its first video or
    // after its last.
    if (isProcessing) return tr("Finishing repair…");
    // Counts only queued videos, so failed ones are not among those left. Qt puts the number in
    // place of %n and picks the plural form by it.
    if (cancelled && queuedCount() > 0)
        return tr("Repair cancelled — %n video(s) left", nullptr, queuedCount());
    if (const int pending = pendingRepairCount(); pending > 0)
        return tr("%n video(s) ready to repair", nullptr, pending);
    if (hasRepairedItems()) return tr("Repair complete");
    return tr("Add one or more AVI videos to begin");
}

} // namespace reelmend
