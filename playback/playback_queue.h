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
    // An entry starts playing: the window shows its playlist, or its row when it has none.
    void entryStarted(const std::optional<QUuid>& playlistID, const QUuid& sourceItemID);

private:
    void setPlaybackQueue(QList<PlaybackQueueItem> queue);
    // One pass per call, the next pass scheduled.
    void runPlaybackPass(std::uint64_t loop);

    std::shared_ptr<Scheduler> scheduler_;
    SavedPlaylists& playlists_;
    DesktopHandoff& handoff_;
    std::function<bool()> isAutoPlayOn_;
    QList<PlaybackQueueItem> playbackQueue_;
    std::optional<std::uint64_t> playbackTask_; // the running loop's number
    std::optional<Scheduler::TimerId> playbackTimer_;
    std::uint64_t nextPlaybackLoop_ = 1;
};

} // namespace reelmend
