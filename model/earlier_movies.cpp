// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/earlier_movies.h"

#include <QUrl>

namespace reelmend {

EarlierMovies::EarlierMovies(VideoList& videos, PlaybackQueue& playbackQueue,
                             MovieDetailsReader& reader, QObject* parent)
    : QObject(parent)
    , videos_(videos)
    , playbackQueue_(playbackQueue)
    , reader_(reader) {
    connect(&reader_, &MovieDetailsReader::detailsRead, this, &EarlierMovies::detailsRead);
}

void EarlierMovies::use(const QUuid& itemID, const QString& aviPath, const QString& moviePath) {
    videos_.markReused(itemID, QUrl::fromLocalFile(moviePath));
    waiting_[moviePath].append(Waiting{itemID, aviPath});
    reader_.request(moviePath);
}

void EarlierMovies::detailsRead(const QString& moviePath, const MovieDetails& details) {
    const QList<Waiting> waiting = waiting_.take(moviePath);
    const QUrl movie = QUrl::fromLocalFile(moviePath);
    for (const Waiting& row : waiting) {
        // A row removed or requeued meanwhile no longer stands on this movie.
        const RepairItem* listed = videos_.find(row.itemID);
        if (!listed || listed->state.kind() != RepairState::Kind::alreadyConverted ||
            listed->outputURL != movie)
            continue;
        videos_.setMovieDetails(row.itemID, movie, details.duration, details.lastFrame);
        playbackQueue_.enqueueRepairedOutput(row.itemID, QUrl::fromLocalFile(row.aviPath), movie,
                                             details.duration);
    }
}

} // namespace reelmend
