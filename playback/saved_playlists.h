// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/coalesced_task.h"
#include "platform/folder_access.h"
#include "platform/optional_metatypes.h"
#include "platform/scheduler.h"
#include "playback/saved_playlist.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QUuid>
#include <chrono>
#include <memory>
#include <optional>
#include <utility>

class QSettings;

namespace reelmend {

// The playlists made by adding several videos with Auto play on, newest first, remembered
// across launches, and which one is shown expanded. A new or cleared playlist is stored at
// once; the changes of entries, which come one after another while a batch runs, are stored
// together a moment later (kEntrySaveDelay), and before the object goes.
class SavedPlaylists : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<reelmend::SavedPlaylist> savedPlaylists READ savedPlaylists NOTIFY
                   savedPlaylistsChanged)
    Q_PROPERTY(std::optional<QUuid> expandedPlaylistID READ expandedPlaylistID NOTIFY
                   expandedPlaylistIDChanged)

public:
    static constexpr std::chrono::milliseconds kEntrySaveDelay{1000};

    // Reads the stored playlists and closes what the last run left unfinished. settings must
    // outlive this object.
    SavedPlaylists(QSettings& settings, std::shared_ptr<Scheduler> scheduler,
                   std::shared_ptr<FolderAccess> folderAccess, QObject* parent = nullptr);
    // Stores what is still waiting to be stored.
    ~SavedPlaylists() override;

    const QList<SavedPlaylist>& savedPlaylists() const { return savedPlaylists_; }
    const std::optional<QUuid>& expandedPlaylistID() const { return expandedPlaylistID_; }
    const SavedPlaylist* find(const QUuid& playlistID) const;

    static QList<SavedPlaylist> loadSavedPlaylists(QSettings& settings);
    // Closes what the last run left unfinished; true when anything changed.
    static std::pair<QList<SavedPlaylist>, bool>
    closeInterruptedPlaylists(QList<SavedPlaylist> playlists, const QDateTime& now);
    void saveSavedPlaylists();

    // Puts a new playlist first and expands it.
    void insert(SavedPlaylist playlist);
    // Mirrors a queue entry's change in its stored entry; a playlist whose last entry ended
    // becomes finished.
    void updateSavedPlaylistItem(const QUuid& playlistID, const QUuid& itemID,
                                 const std::optional<LocalFile>& outputURL,
                                 std::optional<double> duration, PlaybackQueueState state);
    void completePlaylistIfFinished(const QUuid& playlistID);
    void setExpandedPlaylistID(std::optional<QUuid> id);
    void togglePlaylistExpansion(const QUuid& playlistID);
    // Removes the finished playlists.
    void clearFinished();

    // Where the entry's movie is now: its bookmark first, then its saved path.
    std::optional<LocalFile> savedOutputURL(const SavedPlaylistItem& item) const;
    // The same for the entry of that id as it is stored; nothing when it is gone.
    std::optional<LocalFile> savedOutputURL(const QUuid& playlistID, const QUuid& itemID) const;
    static QString playlistStatusText(const SavedPlaylist& playlist);
    bool hasFinishedPlaylists() const;

signals:
    void savedPlaylistsChanged();
    // One playlist changed in place (its completion); the list is the same.
    void playlistChanged(const QUuid& playlistID);
    // One entry of a playlist changed (its state, its movie); the rest is the same.
    void entryChanged(const QUuid& playlistID, const QUuid& entryID);
    void expandedPlaylistIDChanged();

private:
    void setSavedPlaylists(QList<SavedPlaylist> playlists);
    void replacePlaylist(qsizetype index, SavedPlaylist playlist);

    QSettings& settings_;
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<FolderAccess> folderAccess_;
    QList<SavedPlaylist> savedPlaylists_;
    std::optional<QUuid> expandedPlaylistID_;
    CoalescedTask entrySave_; // the entries' changes, stored together
};

} // namespace reelmend
