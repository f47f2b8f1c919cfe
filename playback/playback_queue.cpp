// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/playback_queue.h"

#include <QPointer>
#include <algorithm>

namespace reelmend {
namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 180ms;

// How long to let a movie play before the next one is opened.
std::chrono::nanoseconds waitFor(std::optional<double> seconds) {
    double wait = 3;
    if (seconds) wait = std::clamp(*seconds, 0.75, 21'600.0);
    return std::chrono::nanoseconds(static_cast<std::uint64_t>(wait * 1e9));
}

} // namespace

PlaybackQueue::PlaybackQueue(std::shared_ptr<Scheduler> scheduler, SavedPlaylists& playlists,
                             DesktopHandoff& handoff, std::function<bool()> isAutoPlayOn,
                             QObject* parent)
    : QObject(parent)
    , scheduler_(std::move(scheduler))
    , playlists_(playlists)
    , handoff_(handoff)
    , isAutoPlayOn_(std::move(isAutoPlayOn)) {}

PlaybackQueue::~PlaybackQueue() {
    if (playbackTimer_) scheduler_->cancel(*playbackTimer_);
}

void PlaybackQueue::setPlaybackQueue(QList<PlaybackQueueItem> queue) {
    if (playbackQueue_ == queue) return;
    playbackQueue_ = std::move(queue);
    emit playbackQueueChanged();
}

void PlaybackQueue::append(PlaybackQueueItem entry) {
    QList<PlaybackQueueItem> queue = playbackQueue_;
    queue.append(std::move(entry));
    setPlaybackQueue(std::move(queue));
}

void PlaybackQueue::append(QList<PlaybackQueueItem> entries) {
    if (entries.isEmpty()) return;
    QList<PlaybackQueueItem> queue = playbackQueue_;
    queue.append(std::move(entries));
    setPlaybackQueue(std::move(queue));
}

std::optional<QUuid> PlaybackQueue::unfinishedPlaylistOf(const QUuid& sourceItemID) const {
    for (const PlaybackQueueItem& entry : playbackQueue_)
        if (entry.sourceItemID == sourceItemID && entry.playlistID && isUnfinished(entry.state))
            return entry.playlistID;
    return std::nullopt;
}

void PlaybackQueue::startPlaybackIfNeeded() {
    if (!isAutoPlayOn_() || playbackTask_) return;
    if (std::none_of(playbackQueue_.begin(), playbackQueue_.end(),
                     [](const PlaybackQueueItem& entry) { return isUnfinished(entry.state); }))
        return;
    const std::uint64_t loop = nextPlaybackLoop_++;
    playbackTask_ = loop;
    QPointer<PlaybackQueue> queue(this);
    playbackTimer_ = scheduler_->scheduleAfter(0ns, [queue, loop] {
        if (queue) queue->runPlaybackPass(loop);
    });
}

void PlaybackQueue::runPlaybackPass(std::uint64_t loop) {
    playbackTimer_.reset();
    if (playbackTask_ != loop) return; // stopped meanwhile
    const auto leave = [this, loop] {
        if (playbackTask_ == loop) playbackTask_.reset();
    };
    const auto nextPassAfter = [this, loop](std::chrono::nanoseconds wait,
                                            std::function<void()> first = {}) {
        QPointer<PlaybackQueue> queue(this);
        playbackTimer_ = scheduler_->scheduleAfter(wait, [queue, loop, first = std::move(first)] {
            if (!queue) return;
            if (first) first();
            queue->runPlaybackPass(loop);
        });
    };

    for (;;) {
        if (!isAutoPlayOn_()) return leave();
        const auto head =
            std::find_if(playbackQueue_.begin(), playbackQueue_.end(),
                         [](const PlaybackQueueItem& entry) { return isUnfinished(entry.state); });
        if (head == playbackQueue_.end()) {
            setPlaybackQueue({}); // everything left is played or failed
            return leave();
        }
        const qsizetype index = head - playbackQueue_.begin();
        if (head->state != PlaybackQueueState::ready) return nextPassAfter(kPollInterval);
        if (!head->outputURL) {
            setQueueEntryState(index, PlaybackQueueState::failed);
            continue;
        }

        const PlaybackQueueItem entry = *head;
        emit entryStarted(entry.playlistID, entry.sourceItemID);
        setQueueEntryState(index, PlaybackQueueState::playing);
        handoff_.openInDefaultPlayer(*entry.outputURL);
        // A movie whose running time could not be read plays for the default wait.
        QPointer<PlaybackQueue> queue(this);
        return nextPassAfter(waitFor(entry.duration), [queue, id = entry.id] {
            for (qsizetype i = 0; i < queue->playbackQueue_.size(); ++i)
                if (queue->playbackQueue_[i].id == id)
                    queue->setQueueEntryState(i, PlaybackQueueState::played);
        });
    }
}

void PlaybackQueue::stopPlayback() {
    if (playbackTimer_) scheduler_->cancel(*playbackTimer_);
    playbackTimer_.reset();
    playbackTask_.reset();
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i)
        if (isUnfinished(playbackQueue_[i].state))
            setQueueEntryState(i, PlaybackQueueState::failed);
    setPlaybackQueue({});
}

void PlaybackQueue::setQueueEntryState(qsizetype index, PlaybackQueueState state) {
    if (index < 0 || index >= playbackQueue_.size()) return;
    QList<PlaybackQueueItem> queue = playbackQueue_;
    queue[index].state = state;
    const PlaybackQueueItem entry = queue[index];
    setPlaybackQueue(std::move(queue));
    if (entry.playlistID && entry.savedPlaylistItemID)
        playlists_.updateSavedPlaylistItem(*entry.playlistID, *entry.savedPlaylistItemID,
                                           entry.outputURL, entry.duration, state);
}

void PlaybackQueue::enqueueRepairedOutput(const QUuid& sourceItemID, const LocalFile& inputURL,
                                          const LocalFile& outputURL,
                                          std::optional<double> duration) {
    bool matched = false;
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i) {
        if (playbackQueue_[i].sourceItemID != sourceItemID ||
            playbackQueue_[i].state != PlaybackQueueState::waiting)
            continue;
        matched = true;
        QList<PlaybackQueueItem> queue = playbackQueue_;
        queue[i].outputURL = outputURL;
        queue[i].duration = duration;
        setPlaybackQueue(std::move(queue));
        setQueueEntryState(i, PlaybackQueueState::ready);
    }
    if (!matched && isAutoPlayOn_()) {
        PlaybackQueueItem entry;
        entry.sourceItemID = sourceItemID;
        entry.inputURL = inputURL;
        entry.outputURL = outputURL;
        entry.duration = duration;
        entry.state = PlaybackQueueState::ready;
        QList<PlaybackQueueItem> queue = playbackQueue_;
        queue.append(entry);
        setPlaybackQueue(std::move(queue));
    }
    startPlaybackIfNeeded();
}

void PlaybackQueue::failWaitingEntries(const QUuid& sourceItemID) {
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i)
        if (playbackQueue_[i].sourceItemID == sourceItemID &&
            playbackQueue_[i].state == PlaybackQueueState::waiting)
            setQueueEntryState(i, PlaybackQueueState::failed);
}

void PlaybackQueue::afterItemRemoved(const QUuid& itemID) {
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i)
        if (playbackQueue_[i].sourceItemID == itemID)
            setQueueEntryState(i, PlaybackQueueState::failed);
    QList<PlaybackQueueItem> queue = playbackQueue_;
    queue.removeIf(
        [&itemID](const PlaybackQueueItem& entry) { return entry.sourceItemID == itemID; });
    setPlaybackQueue(std::move(queue));
}

void PlaybackQueue::afterItemsCleared(const QSet<QUuid>& itemIDs) {
    QList<PlaybackQueueItem> queue = playbackQueue_;
    queue.removeIf([&itemIDs](const PlaybackQueueItem& entry) {
        return itemIDs.contains(entry.sourceItemID);
    });
    setPlaybackQueue(std::move(queue));
}

} // namespace reelmend
