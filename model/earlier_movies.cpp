// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/earlier_movies.h"

namespace reelmend {

// Gives a row the movie of an earlier repair and fills in its details later. use() marks the row
// and files it under the movie; the reader's signal then brings the details to detailsRead(),
// which updates the rows still standing on that movie and queues them for playback.
EarlierMovies::EarlierMovies(VideoList& videos, PlaybackQueue& playbackQueue,
                             MovieDetailsReader& reader, QObject* parent)
    : QObject(parent)
    , videos_(videos)
    , playbackQueue_(playbackQueue)
    , reader_(reader) {
    connect(&reader_, &MovieDetailsReader::detailsRead, this, &EarlierMovies::detailsRead);
}

void EarlierMovies::use(const QUuid& itemID, const LocalFile& avi, const LocalFile& movie) {
    videos_.markReused(itemID, movie);
    waiting_[movie].append(Waiting{itemID, avi});
    // Asked for only after the row is filed, so that even an immediate answer would find it.
    reader_.request(movie);
}

void EarlierMovies::detailsRead(const LocalFile& movie, const MovieDetails& details) {
    // Taking the list empties the entry, so a second answer for the same movie finds no rows and
    // queues nothing twice.
    const QList<Waiting> waiting = waiting_.take(movie);
    for (const Waiting& row : waiting) {
        // A row removed or requeued meanwhile no longer stands on this movie.
        const RepairItem* listed = videos_.find(row.itemID);
        if (!listed || listed->state.kind() != RepairState::Kind::alreadyConverted ||
            listed->outputURL != movie)
            continue;
        videos_.setMovieDetails(row.itemID, movie, details.duration, details.lastFrame);
        playbackQueue_.enqueueRepairedOutput(row.itemID, row.avi, movie, details.duration);
    }
}

} // namespace reelmend
