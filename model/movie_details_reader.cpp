// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/movie_details_reader.h"

#include "engine/movie_sample_table.h"

#include <QFile>
#include <QThread>
#include <QUrl>

namespace reelmend {

MovieDetails readMovieDetails(MediaInfo* mediaInfo, const QString& moviePath) {
    const QUrl movie = QUrl::fromLocalFile(moviePath);
    MovieDetails details;
    if (mediaInfo) details.duration = mediaInfo->durationSeconds(movie);
    const std::filesystem::path native(QFile::encodeName(moviePath).toStdString());
    if (const std::optional<MovieSample> sample = lastVideoSample(native))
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
    worker_.clear();
    worker_.waitForDone();
}

void MovieDetailsReader::request(const QString& moviePath) {
    if (pending_.contains(moviePath)) return;
    pending_.insert(moviePath);
    // The reader waits for its worker before it goes, so the answer may always be posted to it.
    worker_.start([this, moviePath, mediaInfo = mediaInfo_] {
        const MovieDetails details = readMovieDetails(mediaInfo.get(), moviePath);
        QMetaObject::invokeMethod(
            this,
            [this, moviePath, details] {
                pending_.remove(moviePath);
                emit detailsRead(moviePath, details);
            },
            Qt::QueuedConnection);
    });
}

} // namespace reelmend
