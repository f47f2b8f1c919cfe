// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/playlist_entry_frames.h"

namespace reelmend {

PlaylistEntryFrames::PlaylistEntryFrames(const VideoList& videos, const SavedPlaylists& playlists,
                                         ExistingOutputLookup& lookup)
    : videos_(videos)
    , playlists_(playlists)
    , lookup_(lookup) {}

std::optional<FrameLocation> PlaylistEntryFrames::lastFrame(const SavedPlaylistItem& entry) {
    if (const RepairItem* row = videos_.find(entry.sourceItemID); row && row->lastFrame)
        return row->lastFrame;
    // Until its movie exists an entry has nothing to show, and nothing is remembered for it.
    if (!entry.outputPath) return std::nullopt;
    if (const auto known = fromMovies_.constFind(entry.id); known != fromMovies_.cend())
        return *known;
    const std::optional<QUrl> movie = playlists_.savedOutputURL(entry);
    const std::optional<FrameLocation> frame =
        movie ? lookup_.lastFrameOf(*movie) : std::optional<FrameLocation>();
    fromMovies_.insert(entry.id, frame);
    return frame;
}

} // namespace reelmend
