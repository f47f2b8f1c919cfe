// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/movie_details_reader.h"

#include "engine/movie_sample_table.h"

#include <QThread>

namespace reelmend {

// Reads a movie's duration and last frame on a single worker thread, with request() marking the
// movie as pending and a queued call back to the reader clearing the mark and emitting the result.
MovieDetails readMovieDetails(MediaInfo* mediaInfo, const LocalFile& movie) {
    MovieDetails details;
    if (mediaInfo) details.duration = mediaInfo->durationSeconds(movie.url());
    if (const std::optional<MovieSample> sample = lastVideoSample(movie.native()))
        details.lastFrame = FrameLocation{movie, static_cast<qint64>(sample->offset),
                                          static_cast<qint64>(sample->size)};
    return details;
}

MovieDetailsReader::MovieDetailsReader(std::shared_ptr<MediaInfo> mediaInfo, QObject* parent)
    : QObject(parent)
    , mediaInfo_(std::move(mediaInfo)) {
    worker_.setMaxThreadCount(1);
}

MovieDetailsReader::~MovieDetailsReader() {
    // Clearing the queue first limits the wait to the one read that may be running.
    worker_.clear();
    worker_.waitForDone();
}

void MovieDetailsReader::request(const LocalFile& movie) {
    if (pending_.contains(movie)) return;
    pending_.insert(movie);
    // The reader waits for its worker before it goes, so the answer may always be posted to it.
    worker_.start([this, movie, mediaInfo = mediaInfo_] {
        const MovieDetails details = readMovieDetails(mediaInfo.get(), movie);
        QMetaObject::invokeMethod(
            this,
            [this, movie, details] {
                // Runs in the reader's own thread, so the worker never touches pending_. The mark
                // goes before the signal, so a slot may request the same movie again.
                pending_.remove(movie);
                emit detailsRead(movie, details);
            },
            Qt::QueuedConnection);
    });
}

} // namespace reelmend
