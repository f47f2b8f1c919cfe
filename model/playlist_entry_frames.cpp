// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/playlist_entry_frames.h"

namespace reelmend {

// Finds the last frame for a playlist entry, from its video's row if that has one, otherwise from
// the entry's movie. lastFrame() answers at once or asks the reader for the movie, and
// detailsRead() later stores the result and emits frameChanged(). Results are kept by entry id,
// while a separate index from row to entries lets a changed row notify just its own entries.
PlaylistEntryFrames::PlaylistEntryFrames(const VideoList& videos, const SavedPlaylists& playlists,
                                         MovieDetailsReader& reader, QObject* parent)
    : QObject(parent)
    , videos_(videos)
    , playlists_(playlists)
    , reader_(reader) {
    // A row's last frame becomes known while its entry may not change; only the entries of
    // the rows that changed are told.
    connect(&videos_, &VideoList::dataChanged, this, &PlaylistEntryFrames::rowsChanged);
    connect(&playlists_, &SavedPlaylists::savedPlaylistsChanged, this,
            &PlaylistEntryFrames::indexEntries);
    connect(&reader_, &MovieDetailsReader::detailsRead, this, &PlaylistEntryFrames::detailsRead);
    indexEntries();
}

// Rebuilt from scratch on each playlist change, so removed entries leave no stale keys behind.
void PlaylistEntryFrames::indexEntries() {
    entriesOfRow_.clear();
    for (const SavedPlaylist& playlist : playlists_.savedPlaylists())
        for (const SavedPlaylistItem& entry : playlist.items)
            entriesOfRow_[entry.sourceItemID].append({playlist.id, entry.id});
}

void PlaylistEntryFrames::rowsChanged(const QModelIndex& first, const QModelIndex& last) {
    if (entriesOfRow_.isEmpty()) return;
    const QList<RepairItem>& items = videos_.items();
    for (int row = first.row(); row <= last.row() && row < items.size(); ++row) {
        if (!items[row].lastFrame) continue;
        const auto entries = entriesOfRow_.constFind(items[row].id);
        if (entries == entriesOfRow_.cend()) continue;
        for (const auto& [playlistID, entryID] : *entries) emit frameChanged(playlistID, entryID);
    }
}

std::optional<FrameLocation> PlaylistEntryFrames::lastFrame(const QUuid& playlistID,
                                                            const SavedPlaylistItem& entry) {
    if (const RepairItem* row = videos_.find(entry.sourceItemID); row && row->lastFrame)
        return row->lastFrame;
    // Until its movie exists an entry has nothing to show, and nothing is remembered for it.
    if (!entry.outputPath) return std::nullopt;
    // A stored empty value is an answer too: it means the movie gave no frame, and it prevents
    // another read.
    if (const auto known = fromMovies_.constFind(entry.id); known != fromMovies_.cend())
        return *known;
    const std::optional<LocalFile> movie = playlists_.savedOutputURL(entry);
    if (!movie) {
        fromMovies_.insert(entry.id, std::nullopt);
        return std::nullopt;
    }
    QList<EntryKey>& waiting = reading_[*movie];
    // Several entries may wait for the same movie, but repeated calls for one entry add it once,
    // so it is notified once per read.
    if (!waiting.contains(EntryKey{playlistID, entry.id})) waiting.append({playlistID, entry.id});
    reader_.request(*movie);
    return std::nullopt;
}

void PlaylistEntryFrames::detailsRead(const LocalFile& movie, const MovieDetails& details) {
    // The waiting list is taken out before signalling, and each result is stored before its own
    // signal, so a slot calling lastFrame() finds the answer instead of starting another read.
    const QList<EntryKey> waiting = reading_.take(movie);
    for (const auto& [playlistID, entryID] : waiting) {
        fromMovies_.insert(entryID, details.lastFrame);
        emit frameChanged(playlistID, entryID);
    }
}

} // namespace reelmend
