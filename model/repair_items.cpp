/*
 * Derives the status text and the video counts from items_, and takes rows out of it. The counts
 * walk items_ afresh on each call, so they have no stored totals to keep in step. The three
 * removals first dismiss the banner and drop the selection, so no selection points at a row about
 * to go. They then hand the remaining list to setItems, and playback is told last.
 */
#include "model/app_model.h"
#include "model/file_urls.h"

#include <algorithm>
#include <cmath>

namespace reelmend {

// The first row that is being analyzed or repaired decides the text; the counts matter only when
// no such row exists and isProcessing_ is false.
QString AppModel::statusLine() const {
    const auto working = std::find_if(items_.begin(), items_.end(), [](const RepairItem& item) {
        return item.state.isInProgress();
    });
    if (working != items_.end()) {
        const QString name = fileName(working->inputURL);
        if (working->state.kind() == RepairState::Kind::analyzing)
            return QStringLiteral("Inspecting %1…").arg(name);
        // std::round takes halves away from zero.
        const auto percent = static_cast<qint64>(std::round(working->progress * 100));
        // A progress of 0.125 gives 12.5, which rounds to 13%.
        return QStringLiteral("Repairing %1 — %2%").arg(name).arg(percent);
    }
    if (isProcessing_) return QStringLiteral("Finishing repair…");
    const int pending = pendingRepairCount();
    if (pending == 1) return QStringLiteral("1 video ready to repair");
    if (pending >= 2) return QStringLiteral("%1 videos ready to repair").arg(pending);
    if (hasRepairedItems()) return QStringLiteral("Repair complete");
    return QStringLiteral("Add one or more AVI videos to begin");
}

// A failed video counts as pending too, since it can be tried again; queuedCount leaves it out.
int AppModel::pendingRepairCount() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const RepairItem& item) {
        return item.state.kind() == RepairState::Kind::queued ||
               item.state.kind() == RepairState::Kind::failed;
    }));
}

int AppModel::queuedCount() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const RepairItem& item) {
        return item.state.kind() == RepairState::Kind::queued;
    }));
}

bool AppModel::hasRepairedItems() const {
    return std::any_of(items_.begin(), items_.end(),
                       [](const RepairItem& item) { return item.state.isFinished(); });
}

void AppModel::removeItem(const RepairItem& item) {
    // The argument may be a row of the list itself, which goes away below.
    const QUuid id = item.id;
    dismissBanner();
    setSelectedItemID(std::nullopt);
    QList<RepairItem> remaining = items_;
    remaining.removeIf([&id](const RepairItem& candidate) { return candidate.id == id; });
    setItems(std::move(remaining));
    playbackQueueAfterItemRemoved(id);
}

void AppModel::clearRepaired() {
    dismissBanner();
    setSelectedItemID(std::nullopt);
    QSet<QUuid> cleared;
    QList<RepairItem> remaining;
    for (const RepairItem& item : items_) {
        if (item.state.isFinished())
            cleared.insert(item.id);
        else
            remaining.append(item);
    }
    // The cleared ids were gathered beforehand, because the finished rows are gone from items_
    // after this.
    setItems(std::move(remaining));
    playbackQueueAfterItemsCleared(cleared);
}

void AppModel::clearAll() {
    dismissBanner();
    setSelectedItemID(std::nullopt);
    // While a batch runs the rows stay, but the banner and the selection have already been
    // cleared.
    if (isProcessing_) return;
    setItems({});
    setSelectedItemID(std::nullopt);
    stopPlayback();
}

} // namespace reelmend
