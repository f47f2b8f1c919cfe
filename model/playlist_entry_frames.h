// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/existing_output_lookup.h"
#include "model/repair_item.h"
#include "model/video_list.h"
#include "playback/saved_playlists.h"

#include <QHash>
#include <QUuid>
#include <optional>

namespace reelmend {

// Where the last whole frame of each playlist entry's video lies, for its picture: the row's
// while the video is listed, otherwise the frame inside the entry's movie. A movie is read once
// per entry, so redrawing a card costs no file access.
class PlaylistEntryFrames {
public:
    // Every reference must outlive this.
    PlaylistEntryFrames(const VideoList& videos, const SavedPlaylists& playlists,
                        ExistingOutputLookup& lookup);

    std::optional<FrameLocation> lastFrame(const SavedPlaylistItem& entry);

private:
    const VideoList& videos_;
    const SavedPlaylists& playlists_;
    ExistingOutputLookup& lookup_;
    QHash<QUuid, std::optional<FrameLocation>> fromMovies_; // by entry id
};

} // namespace reelmend
