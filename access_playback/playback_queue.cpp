/*
 * Plays the queued movies in order by handing each to the desktop's player and waiting for as long
 * as it should last. enqueueRepairedOutput makes entries ready and calls startPlaybackIfNeeded,
 * which schedules runPlaybackPass; each pass handles the first unfinished entry and schedules the
 * next pass. playbackTask_ holds the number of the current loop, so a pass belonging to an earlier
 * loop can tell that it must stop. State changes go through setQueueEntryState, which also passes
 * them on to the saved playlist an entry came from.
 */
#include "model/app_model.h"
#include "model/file_urls.h"

#include <QPointer>
#include <algorithm>

namespace reelmend {
namespace {

using namespace std::chrono_literals;

// How often a pass looks again while the first unfinished entry is not ready.
constexpr auto kPollInterval = 180ms;
constexpr auto kOpenReleaseDelay = 2000ms;
constexpr auto kRevealReleaseDelay = 1000ms;

// How long to let a movie play before the next one is opened.
std::chrono::nanoseconds waitFor(std::optional<double> seconds) {
    // An unknown duration waits 3 seconds. Known ones are held between 0.75 seconds and six hours:
    // 0.2 becomes 0.75, and 90 stays 90, which is 90,000,000,000 nanoseconds.
    double wait = 3;
    if (seconds) wait = std::clamp(*seconds, 0.75, 21'600.0);
    return std::chrono::nanoseconds(static_cast<std::uint64_t>(wait * 1e9));
}

} // namespace

void AppModel::startPlaybackIfNeeded() {
    // A running loop needs no second one, because each of its passes searches the queue afresh and
    // finds entries added since.
    if (!autoPlay_ || playbackTask_) return;
    if (std::none_of(playbackQueue_.begin(), playbackQueue_.end(),
                     [](const PlaybackQueueItem& entry) { return isUnfinished(entry.state); }))
        return;
    // A fresh number for each start keeps a late callback of a stopped loop from being taken for
    // the new one.
    const std::uint64_t loop = nextPlaybackLoop_++;
    playbackTask_ = loop;
    QPointer<AppModel> model(this);
    // Even the first pass goes through the scheduler, so stopPlayback has a handle to cancel
    // before it runs.
    playbackTimer_ = services_.scheduler->scheduleAfter(0ns, [model, loop] {
        if (model) model->runPlaybackPass(loop);
    });
}

void AppModel::runPlaybackPass(std::uint64_t loop) {
    // This timer has fired, so its handle is dropped before anything could try to cancel it.
    playbackTimer_.reset();
    if (playbackTask_ != loop) return; // stopped meanwhile
    const auto leave = [this, loop] {
        if (playbackTask_ == loop) playbackTask_.reset();
    };
    const auto nextPassAfter = [this, loop](std::chrono::nanoseconds wait,
                                            std::function<void()> first = {}) {
        QPointer<AppModel> model(this);
        playbackTimer_ =
            services_.scheduler->scheduleAfter(wait, [model, loop, first = std::move(first)] {
                if (!model) return;
                // The finishing step comes before the next pass, so the search there already sees
                // the last movie as played.
                if (first) first();
                model->runPlaybackPass(loop);
            });
    };

    // Only an entry that is ready but has no movie goes round again; the other branches return.
    for (;;) {
        if (!autoPlay_) return leave();
        const auto head =
            std::find_if(playbackQueue_.begin(), playbackQueue_.end(),
                         [](const PlaybackQueueItem& entry) { return isUnfinished(entry.state); });
        if (head == playbackQueue_.end()) {
            setPlaybackQueue({}); // everything left is played or failed
            return leave();
        }
        // Changing a state replaces the queue and may invalidate head, so the position is kept as
        // a number.
        const qsizetype index = head - playbackQueue_.begin();
        // A movie still being repaired holds back ready ones behind it, which keeps the queue's
        // order.
        if (head->state != PlaybackQueueState::ready) return nextPassAfter(kPollInterval);
        if (!head->outputURL) {
            setQueueEntryState(index, PlaybackQueueState::failed);
            continue;
        }

        // A copy, because the calls below replace the queue that head points into.
        const PlaybackQueueItem entry = *head;
        if (entry.playlistID) {
            setSelectedItemID(std::nullopt);
            setExpandedPlaylistID(entry.playlistID);
        } else {
            setSelectedItemID(entry.sourceItemID);
            requestScroll(entry.sourceItemID);
        }
        setQueueEntryState(index, PlaybackQueueState::playing);
        openInDefaultPlayer(*entry.outputURL);
        // A duration read now serves this wait only; the entry keeps what it had.
        const std::optional<double> duration =
            entry.duration ? entry.duration : videoDurationInFolder(*entry.outputURL);
        QPointer<AppModel> model(this);
        // The entry is found again by id because the queue may shift during the wait: if one
        // before it is removed, an entry at index 2 is then at 1. The model pointer needs no test
        // here, as nextPassAfter has tested its own before calling this.
        return nextPassAfter(waitFor(duration), [model, id = entry.id] {
            for (qsizetype i = 0; i < model->playbackQueue_.size(); ++i)
                if (model->playbackQueue_[i].id == id)
                    model->setQueueEntryState(i, PlaybackQueueState::played);
        });
    }
}

void AppModel::stopPlayback() {
    if (playbackTimer_) services_.scheduler->cancel(*playbackTimer_);
    playbackTimer_.reset();
    playbackTask_.reset();
    // Entries are marked failed before the queue is emptied, so that their saved playlists receive
    // a final state. The desktop's player is not told to stop.
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i)
        if (isUnfinished(playbackQueue_[i].state))
            setQueueEntryState(i, PlaybackQueueState::failed);
    setPlaybackQueue({});
}

void AppModel::autoPlayChanged() {
    dismissBanner();
    setSelectedItemID(std::nullopt);
    if (autoPlay_)
        startPlaybackIfNeeded();
    else
        stopPlayback();
}

void AppModel::setQueueEntryState(qsizetype index, PlaybackQueueState state) {
    // An index outside the queue is ignored.
    if (index < 0 || index >= playbackQueue_.size()) return;
    QList<PlaybackQueueItem> queue = playbackQueue_;
    queue[index].state = state;
    const PlaybackQueueItem entry = queue[index];
    setPlaybackQueue(std::move(queue));
    // Only entries carrying both ids came from a saved playlist. The queue is already updated when
    // the playlist is told.
    if (entry.playlistID && entry.savedPlaylistItemID)
        updateSavedPlaylistItem(*entry.playlistID, *entry.savedPlaylistItemID, entry.outputURL,
                                entry.duration, state);
}

void AppModel::enqueueRepairedOutput(const QUuid& sourceItemID, const QUrl& inputURL,
                                     const QUrl& outputURL, std::optional<double> duration) {
    bool matched = false;
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i) {
        // The same source may be queued more than once, so the loop goes on after a match and
        // gives the movie to each waiting entry.
        if (playbackQueue_[i].sourceItemID != sourceItemID ||
            playbackQueue_[i].state != PlaybackQueueState::waiting)
            continue;
        matched = true;
        QList<PlaybackQueueItem> queue = playbackQueue_;
        // The movie and its duration go in before the state changes, because setQueueEntryState
        // copies all three to the saved playlist.
        queue[i].outputURL = outputURL;
        queue[i].duration = duration;
        setPlaybackQueue(std::move(queue));
        setQueueEntryState(i, PlaybackQueueState::ready);
    }
    // With no entry waiting, the movie is queued only if automatic play is on. Such an entry has
    // no playlist ids, so it updates no saved playlist.
    if (!matched && autoPlay_) {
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

// Entries that are already ready or playing keep their state; only those still waiting for this
// source's movie are given up.
void AppModel::failWaitingEntries(const QUuid& sourceItemID) {
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i)
        if (playbackQueue_[i].sourceItemID == sourceItemID &&
            playbackQueue_[i].state == PlaybackQueueState::waiting)
            setQueueEntryState(i, PlaybackQueueState::failed);
}

void AppModel::playbackQueueAfterItemRemoved(const QUuid& itemID) {
    // The state is set before the removal, as a removed entry could no longer report to its saved
    // playlist.
    for (qsizetype i = 0; i < playbackQueue_.size(); ++i)
        if (playbackQueue_[i].sourceItemID == itemID)
            setQueueEntryState(i, PlaybackQueueState::failed);
    QList<PlaybackQueueItem> queue = playbackQueue_;
    queue.removeIf(
        [&itemID](const PlaybackQueueItem& entry) { return entry.sourceItemID == itemID; });
    setPlaybackQueue(std::move(queue));
}

void AppModel::playbackQueueAfterItemsCleared(const QSet<QUuid>& itemIDs) {
    QList<PlaybackQueueItem> queue = playbackQueue_;
    // These entries leave without a state change, so nothing is passed on to the saved playlists
    // from here.
    queue.removeIf([&itemIDs](const PlaybackQueueItem& entry) {
        return itemIDs.contains(entry.sourceItemID);
    });
    setPlaybackQueue(std::move(queue));
}

void AppModel::openInDefaultPlayer(const QUrl& movie) {
    handToDesktop(movie, kOpenReleaseDelay, false);
}

void AppModel::revealInFinder(const QUrl& movie) {
    handToDesktop(movie, kRevealReleaseDelay, true);
}

void AppModel::handToDesktop(const QUrl& movie, std::chrono::milliseconds release, bool reveal) {
    const std::optional<QUrl> folder = beginFolderAccess(parentFolderURL(movie));
    // Folder and file access are started separately and either may fail. The movie is handed over
    // regardless, and only what was started is released later.
    const bool fileAccess = services_.folderAccess->startAccess(movie.toLocalFile());
    if (reveal)
        services_.desktop->reveal(movie);
    else
        services_.desktop->open(movie);
    // The desktop needs the access a little longer than this call; the release does not need
    // the model, so it happens even when the model is gone by then.
    services_.scheduler->scheduleAfter(
        release, [access = services_.folderAccess, movie, folder, fileAccess] {
            if (fileAccess) access->stopAccess(movie.toLocalFile());
            if (folder) access->stopAccess(folder->toLocalFile());
        });
}

std::optional<double> AppModel::videoDurationInFolder(const QUrl& movie) {
    return withFolderAccess(parentFolderURL(movie), [&] { return videoDuration(movie); });
}

std::optional<double> AppModel::videoDuration(const QUrl& movie) {
    return services_.mediaInfo->durationSeconds(movie);
}

void AppModel::activateItem(const RepairItem& item) {
    dismissBanner();
    // Clearing first makes the selection change even when this row was already the selected one.
    setSelectedItemID(std::nullopt);
    setSelectedItemID(item.id);
    // Only a finished item opens its movie; any other is just selected.
    if (item.state.isFinished() && item.outputURL) openInDefaultPlayer(*item.outputURL);
}

void AppModel::revealItem(const RepairItem& item) {
    dismissBanner();
    setSelectedItemID(std::nullopt);
    setSelectedItemID(item.id);
    if (item.outputURL) revealInFinder(*item.outputURL);
}

} // namespace reelmend
