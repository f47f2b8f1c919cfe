// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/movie_details_reader.h"
#include "model/video_list.h"
#include "playback/playback_queue.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

namespace reelmend {

// Movies found from an earlier repair, standing for a row's repair: the row shows the movie at
// once, and its running time and last frame as soon as a worker has read them; then the movie
// joins the playback queue like a fresh one.
class EarlierMovies : public QObject {
    Q_OBJECT

public:
    // Every reference must outlive this.
    EarlierMovies(VideoList& videos, PlaybackQueue& playbackQueue, MovieDetailsReader& reader,
                  QObject* parent = nullptr);

    // The row's AVI was repaired before into movie.
    void use(const QUuid& itemID, const LocalFile& avi, const LocalFile& movie);

private:
    struct Waiting {
        QUuid itemID;
        LocalFile avi;
    };
    void detailsRead(const LocalFile& movie, const MovieDetails& details);

    VideoList& videos_;
    PlaybackQueue& playbackQueue_;
    MovieDetailsReader& reader_;
    QHash<LocalFile, QList<Waiting>> waiting_; // by movie
};

} // namespace reelmend
