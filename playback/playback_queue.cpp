// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/playback_queue.h"

#include <QPointer>
#include <algorithm>

namespace reelmend {
namespace {

using namespace std::chrono_literals;

// Plays repaired movies in order as a chain of scheduled passes. startPlaybackIfNeeded numbers a
// new loop, and each runPlaybackPass takes the first unfinished entry, opens it if it is ready and
// schedules the next pass; this interval is the wait while that entry is not ready. Queue changes
// go through setPlaybackQueue, which signals them, and state changes through setQueueEntryState,
// which also updates the saved playlist. endLoop moves unplayed entries to stoppedEntries_, where
// a finished repair still reaches them but no pass does.
constexpr auto kPollInterval = 180ms;

// How long to let a movie play before the next one is opened.
std::chrono::nanoseconds waitFor(std::optional<double> seconds) {
    // Without a running time the wait is 3 seconds. A known one is held between 0.75 seconds and
    // six hours: 0.2 becomes 0.75, and 1.5 gives 1,500,000,000 nanoseconds.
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
    // Setting an equal list emits nothing, so clearing an empty queue is silent.
    if (playbackQueue_ == queue) return;
    playbackQueue_ = std::move(queue);
    emit playbackQueueChanged();
}

void PlaybackQueue::append(PlaybackQueueItem entry) {
    // The change is made on a copy so that setPlaybackQueue can still compare it with the old
    // list. Appending does not start the loop; that takes a call to startPlaybackIfNeeded.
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

// Unfinished entries without a playlist are passed over, so a later entry for the same video can
// still answer.
std::optional<QUuid> PlaybackQueue::unfinishedPlaylistOf(const QUuid& sourceItemID) const {
    for (const PlaybackQueueItem& entry : playbackQueue_)
        if (entry.sourceItemID == sourceItemID && entry.playlistID && isUnfinished(entry.state))
            return entry.playlistID;
    return std::nullopt;
}

void PlaybackQueue::startPlaybackIfNeeded() {
    // A set playbackTask_ means a loop is already running; a second one would open movies
    // alongside it.
    if (!isAutoPlayOn_() || playbackTask_ || paused_) return;
    if (std::none_of(playbackQueue_.begin(), playbackQueue_.end(),
                     [](const PlaybackQueueItem& entry) { return isUnfinished(entry.state); }))
        return;
    // Each loop gets a fresh number. If loop 4 is cancelled and loop 5 starts, a late pass
    // carrying 4 no longer matches and does nothing.
    const std::uint64_t loop = nextPlaybackLoop_++;
    playbackTask_ = loop;
    QPointer<PlaybackQueue> queue(this);
    playbackTimer_ = scheduler_->scheduleAfter(0ns, [queue, loop] {
        if (queue) queue->runPlaybackPass(loop);
    });
}

void PlaybackQueue::runPlaybackPass(std::uint64_t loop) {
    // The timer that led here has fired, so its id is dropped before anything tries to cancel it.
    playbackTimer_.reset();
    if (playbackTask_ != loop) return; // stopped meanwhile
    const auto leave = [this, loop] {
        if (playbackTask_ == loop) playbackTask_.reset();
    };
    // The optional first step runs before the pass looks for its next entry. Marking the movie as
    // played must happen there, or the pass would find it still playing and keep polling.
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
        // Asked on every pass, so switching the option off ends the loop at the next pass and
        // leaves the entries as they are.
        if (!isAutoPlayOn_()) return leave();
        // The order is kept strictly: with played, waiting, ready the head is index 1, and the
        // ready movie behind it is not opened until that one is ready or has failed.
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
            // A ready entry without a file cannot be opened. Failing it makes it finished, so the
            // next turn finds a later head.
            setQueueEntryState(index, PlaybackQueueState::failed);
            continue;
        }

        // A copy, because setQueueEntryState replaces the list and head would then point into the
        // old one.
        const PlaybackQueueItem entry = *head;
        emit entryStarted(entry.playlistID, entry.sourceItemID);
        // Set before the movie is handed over, since failOpenedMovie looks only at playing and
        // played entries.
        setQueueEntryState(index, PlaybackQueueState::playing);
        handoff_.openInDefaultPlayer(*entry.outputURL);
        // A movie whose running time could not be read plays for the default wait.
        QPointer<PlaybackQueue> queue(this);
        // The entry is found again by its id after the wait, as removals may have shifted its
        // index meanwhile.
        return nextPassAfter(waitFor(entry.duration), [queue, id = entry.id] {
            for (qsizetype i = 0; i < queue->playbackQueue_.size(); ++i)
                if (queue->playbackQueue_[i].id == id)
                    queue->setQueueEntryState(i, PlaybackQueueState::played);
        });
    }
}

void PlaybackQueue::cancelLoop() {
    if (playbackTimer_) scheduler_->cancel(*playbackTimer_);
    playbackTimer_.reset();
    // Without a number, a pass that still arrives is turned away by runPlaybackPass, and
    // startPlaybackIfNeeded may begin a new loop.
    playbackTask_.reset();
}

void PlaybackQueue::finishPlayingEntry() {
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i)
        if (playbackQueue_[i].state == PlaybackQueueState::playing)
            setQueueEntryState(i, PlaybackQueueState::played);
}

void PlaybackQueue::pausePlayback() {
    if (!playbackTask_ || paused_) return;
    cancelLoop();
    finishPlayingEntry();
    // cancelLoop has cleared playbackTask_, so this flag alone keeps startPlaybackIfNeeded from
    // starting again when another movie becomes ready.
    paused_ = true;
    emit loopControlChanged();
}

void PlaybackQueue::resumePlayback() {
    if (!paused_) return;
    // Must be cleared before startPlaybackIfNeeded, which returns at once while it is set.
    paused_ = false;
    emit loopControlChanged();
    startPlaybackIfNeeded();
}

void PlaybackQueue::skipCurrent() {
    // The old loop has to go first, or startPlaybackIfNeeded would see it and do nothing. When no
    // entry is playing, none is skipped: the new loop takes up the same head.
    cancelLoop();
    finishPlayingEntry();
    if (paused_) {
        paused_ = false;
        emit loopControlChanged();
    }
    startPlaybackIfNeeded();
}

void PlaybackQueue::endLoop() {
    cancelLoop();
    // Done before the entries are collected, so the movie on screen counts as played and only
    // waiting and ready ones are kept.
    finishPlayingEntry();
    for (const PlaybackQueueItem& entry : std::as_const(playbackQueue_))
        if (isUnfinished(entry.state)) stoppedEntries_.append(entry);
    paused_ = false;
    setPlaybackQueue({});
    emit loopControlChanged();
}

std::optional<QUuid> PlaybackQueue::runningPlaylistID() const {
    // Only the first unfinished entry decides: if it has no playlist the answer is none, even when
    // later entries have one.
    for (const PlaybackQueueItem& entry : playbackQueue_)
        if (isUnfinished(entry.state)) return entry.playlistID;
    return std::nullopt;
}

bool PlaybackQueue::isStopped(const QUuid& playlistID) const {
    // setStoppedEntryState drops an entry once it finishes, so a playlist stops counting as
    // stopped when its last kept entry is gone.
    return std::any_of(
        stoppedEntries_.begin(), stoppedEntries_.end(),
        [&playlistID](const PlaybackQueueItem& entry) { return entry.playlistID == playlistID; });
}

void PlaybackQueue::failOpenedMovie(const LocalFile& movie) {
    const auto opened = std::find_if(
        playbackQueue_.begin(), playbackQueue_.end(), [&movie](const PlaybackQueueItem& entry) {
            // Played counts too, because the failure may be reported after the wait is over or the
            // movie was skipped.
            return entry.outputURL == movie && (entry.state == PlaybackQueueState::playing ||
                                                entry.state == PlaybackQueueState::played);
        });
    if (opened == playbackQueue_.end()) return;
    // Failed before endLoop, which would otherwise count a playing entry as played and then empty
    // the queue.
    setQueueEntryState(opened - playbackQueue_.begin(), PlaybackQueueState::failed);
    endLoop();
}

void PlaybackQueue::stopPlayback() {
    cancelLoop();
    if (paused_) {
        paused_ = false;
        emit loopControlChanged();
    }
    // Unlike endLoop, each unfinished entry is failed first, so its saved playlist learns of it
    // before the queue is emptied.
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i)
        if (isUnfinished(playbackQueue_[i].state))
            setQueueEntryState(i, PlaybackQueueState::failed);
    setPlaybackQueue({});
}

void PlaybackQueue::setQueueEntryState(qsizetype index, PlaybackQueueState state) {
    if (index < 0 || index >= playbackQueue_.size()) return;
    QList<PlaybackQueueItem> queue = playbackQueue_;
    queue[index].state = state;
    // Copied before the list is moved away, and still valid if a slot changes the queue during the
    // signal.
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
    // A stopped playlist's video becomes ready to play from its card, and nothing opens it.
    for (qsizetype i = stoppedEntries_.size() - 1; i >= 0; --i) {
        PlaybackQueueItem& entry = stoppedEntries_[i];
        if (entry.sourceItemID != sourceItemID || entry.state != PlaybackQueueState::waiting)
            continue;
        matched = true;
        // File and running time come before the state change, which passes all three to the saved
        // playlist.
        entry.outputURL = outputURL;
        entry.duration = duration;
        setStoppedEntryState(i, PlaybackQueueState::ready);
    }
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i) {
        if (playbackQueue_[i].sourceItemID != sourceItemID ||
            playbackQueue_[i].state != PlaybackQueueState::waiting)
            continue;
        matched = true;
        QList<PlaybackQueueItem> queue = playbackQueue_;
        queue[i].outputURL = outputURL;
        queue[i].duration = duration;
        // The file must be in the queue before the state changes, because setQueueEntryState reads
        // it from there for the saved playlist.
        setPlaybackQueue(std::move(queue));
        setQueueEntryState(i, PlaybackQueueState::ready);
    }
    // A match among the stopped entries counts as well, so a stopped video is not queued anew. The
    // new entry has no playlist ids, so nothing is stored for it.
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

void PlaybackQueue::setStoppedEntryState(qsizetype index, PlaybackQueueState state) {
    PlaybackQueueItem& entry = stoppedEntries_[index];
    entry.state = state;
    if (entry.playlistID && entry.savedPlaylistItemID)
        playlists_.updateSavedPlaylistItem(*entry.playlistID, *entry.savedPlaylistItemID,
                                           entry.outputURL, entry.duration, state);
    // Comes last, since entry refers into this list and is invalid after the removal.
    if (!isUnfinished(state)) stoppedEntries_.removeAt(index);
}

void PlaybackQueue::failWaitingEntries(const QUuid& sourceItemID) {
    // Runs backwards because failing an entry removes it; going forwards would step over the one
    // that moves into its place.
    for (qsizetype i = stoppedEntries_.size() - 1; i >= 0; --i)
        if (stoppedEntries_[i].sourceItemID == sourceItemID &&
            stoppedEntries_[i].state == PlaybackQueueState::waiting)
            setStoppedEntryState(i, PlaybackQueueState::failed);
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i)
        if (playbackQueue_[i].sourceItemID == sourceItemID &&
            playbackQueue_[i].state == PlaybackQueueState::waiting)
            setQueueEntryState(i, PlaybackQueueState::failed);
}

void PlaybackQueue::afterItemRemoved(const QUuid& itemID) {
    for (qsizetype i = stoppedEntries_.size() - 1; i >= 0; --i)
        if (stoppedEntries_[i].sourceItemID == itemID)
            setStoppedEntryState(i, PlaybackQueueState::failed);
    // Entries fail before they are removed, since removal alone tells the saved playlist nothing
    // and would leave its item unfinished.
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i)
        if (playbackQueue_[i].sourceItemID == itemID)
            setQueueEntryState(i, PlaybackQueueState::failed);
    QList<PlaybackQueueItem> queue = playbackQueue_;
    queue.removeIf(
        [&itemID](const PlaybackQueueItem& entry) { return entry.sourceItemID == itemID; });
    setPlaybackQueue(std::move(queue));
}

void PlaybackQueue::afterItemsCleared(const QSet<QUuid>& itemIDs) {
    stoppedEntries_.removeIf([&itemIDs](const PlaybackQueueItem& entry) {
        return itemIDs.contains(entry.sourceItemID);
    });
    // However many videos go, the queue changes in one step, and no state is written to the saved
    // playlists.
    QList<PlaybackQueueItem> queue = playbackQueue_;
    queue.removeIf([&itemIDs](const PlaybackQueueItem& entry) {
        return itemIDs.contains(entry.sourceItemID);
    });
    setPlaybackQueue(std::move(queue));
}

} // namespace reelmend
