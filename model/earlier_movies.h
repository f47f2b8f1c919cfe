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

    // The row's AVI was repaired before into moviePath.
    void use(const QUuid& itemID, const QString& aviPath, const QString& moviePath);

private:
    struct Waiting {
        QUuid itemID;
        QString aviPath;
    };
    void detailsRead(const QString& moviePath, const MovieDetails& details);

    VideoList& videos_;
    PlaybackQueue& playbackQueue_;
    MovieDetailsReader& reader_;
    QHash<QString, QList<Waiting>> waiting_; // by movie
};

} // namespace reelmend
