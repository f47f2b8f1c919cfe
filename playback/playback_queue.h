// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/scheduler.h"
#include "playback/desktop_handoff.h"
#include "playback/playback_queue_item.h"
#include "playback/saved_playlists.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace reelmend {

// Auto play: repaired movies open in the default player one after another, each after the
// previous one's running time. Entries of a saved playlist keep their stored entry in step.
class PlaybackQueue : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<reelmend::PlaybackQueueItem> playbackQueue READ playbackQueue NOTIFY
                   playbackQueueChanged)

public:
    // isAutoPlayOn tells whether the option is on now. playlists and handoff must outlive
    // the queue.
    PlaybackQueue(std::shared_ptr<Scheduler> scheduler, SavedPlaylists& playlists,
                  DesktopHandoff& handoff, std::function<bool()> isAutoPlayOn,
                  QObject* parent = nullptr);
    ~PlaybackQueue() override;

    const QList<PlaybackQueueItem>& playbackQueue() const { return playbackQueue_; }

    void append(PlaybackQueueItem entry);
    // The entries of one batch, in one change.
    void append(QList<PlaybackQueueItem> entries);
    // Starts the loop when auto play is on and something is left to play.
    void startPlaybackIfNeeded();
    // Ends the loop; whatever had not played fails.
    void stopPlayback();

    // The user's hand on the loop. Pausing (the user opened a video themselves) lets the video
    // opened last stand as played and opens nothing more until resumed; a new entry waits too.
    void pausePlayback();
    void resumePlayback();
    bool isPaused() const { return paused_; }
    // The video playing now counts as played and the next one opens at once.
    void skipCurrent();
    // Ends the loop and leaves the unplayed entries as they are: their playlists keep them
    // (a video still being repaired becomes ready to play from its card) but nothing opens them.
    void endLoop();
    // The playlist whose entry plays now or plays next, while the loop has one.
    std::optional<QUuid> runningPlaylistID() const;
    // The playlist was stopped with entries left unplayed.
    bool isStopped(const QUuid& playlistID) const;
    // Nothing could open this movie: its entry fails and the loop ends.
    void failOpenedMovie(const LocalFile& movie);
    // A movie is ready for the entries waiting on that video, or a new entry with auto play on.
    void enqueueRepairedOutput(const QUuid& sourceItemID, const LocalFile& inputURL,
                               const LocalFile& outputURL, std::optional<double> duration);
    void failWaitingEntries(const QUuid& sourceItemID);
    void setQueueEntryState(qsizetype index, PlaybackQueueState state);
    // The playlist of an unfinished entry for that video, if any.
    std::optional<QUuid> unfinishedPlaylistOf(const QUuid& sourceItemID) const;

    // Keep the queue in step with the video list.
    void afterItemRemoved(const QUuid& itemID);
    void afterItemsCleared(const QSet<QUuid>& itemIDs);

signals:
    void playbackQueueChanged();
    // Paused, resumed or stopped by the user.
    void loopControlChanged();
    // An entry starts playing: the window shows its playlist, or its row when it has none.
    void entryStarted(const std::optional<QUuid>& playlistID, const QUuid& sourceItemID);

private:
    void setPlaybackQueue(QList<PlaybackQueueItem> queue);
    // One pass per call, the next pass scheduled.
    void runPlaybackPass(std::uint64_t loop);
    // The loop's timer and number go; the entries stay.
    void cancelLoop();
    // The entry playing now, if any, counts as played.
    void finishPlayingEntry();
    // The same for an entry taken out of the loop by endLoop().
    void setStoppedEntryState(qsizetype index, PlaybackQueueState state);

    std::shared_ptr<Scheduler> scheduler_;
    SavedPlaylists& playlists_;
    DesktopHandoff& handoff_;
    std::function<bool()> isAutoPlayOn_;
    QList<PlaybackQueueItem> playbackQueue_;
    QList<PlaybackQueueItem> stoppedEntries_; // unplayed entries of stopped playlists
    bool paused_ = false;
    std::optional<std::uint64_t> playbackTask_; // the running loop's number
    std::optional<Scheduler::TimerId> playbackTimer_;
    std::uint64_t nextPlaybackLoop_ = 1;
};

} // namespace reelmend
