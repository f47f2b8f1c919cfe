// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/movie_details_reader.h"
#include "model/repair_item.h"
#include "model/video_list.h"
#include "playback/saved_playlists.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUuid>
#include <optional>
#include <utility>

namespace reelmend {

// Where the last whole frame of each playlist entry's video lies, for its picture: the row's
// while the video is listed, otherwise the frame inside the entry's movie, which a worker
// reads once per entry. frameChanged() tells which entry's picture to look at again.
class PlaylistEntryFrames : public QObject {
    Q_OBJECT

public:
    // Every reference must outlive this.
    PlaylistEntryFrames(const VideoList& videos, const SavedPlaylists& playlists,
                        MovieDetailsReader& reader, QObject* parent = nullptr);

    // The frame when known; otherwise nothing, and a read of the entry's movie is started when
    // it has one (frameChanged follows).
    std::optional<FrameLocation> lastFrame(const QUuid& playlistID, const SavedPlaylistItem& entry);

signals:
    void frameChanged(const QUuid& playlistID, const QUuid& entryID);

private:
    using EntryKey = std::pair<QUuid, QUuid>; // playlist, entry
    void rowsChanged(const QModelIndex& first, const QModelIndex& last);
    void detailsRead(const LocalFile& movie, const MovieDetails& details);
    void indexEntries();

    const VideoList& videos_;
    const SavedPlaylists& playlists_;
    MovieDetailsReader& reader_;
    QHash<QUuid, std::optional<FrameLocation>> fromMovies_; // by entry id
    QHash<LocalFile, QList<EntryKey>> reading_;             // by movie
    QHash<QUuid, QList<EntryKey>> entriesOfRow_;            // by source row id
};

} // namespace reelmend
