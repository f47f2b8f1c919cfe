// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repair_item.h"
#include "platform/media_info.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <memory>
#include <optional>

namespace reelmend {

// What the window shows of a movie made before: its running time and where its last whole
// frame lies.
struct MovieDetails {
    std::optional<double> duration; // seconds
    std::optional<FrameLocation> lastFrame;

    friend bool operator==(const MovieDetails&, const MovieDetails&) = default;
};

// Reads movies on a worker thread, so the main thread never waits for a movie file: a request
// starts a read (one at a time per movie) and detailsRead() answers it.
class MovieDetailsReader : public QObject {
    Q_OBJECT

public:
    explicit MovieDetailsReader(std::shared_ptr<MediaInfo> mediaInfo, QObject* parent = nullptr);
    // Waits for the read under way; the reads not yet started are dropped.
    ~MovieDetailsReader() override;

    void request(const LocalFile& movie);
    bool isReading(const LocalFile& movie) const { return pending_.contains(movie); }

signals:
    void detailsRead(const reelmend::LocalFile& movie, const reelmend::MovieDetails& details);

private:
    std::shared_ptr<MediaInfo> mediaInfo_;
    QSet<LocalFile> pending_;
    QThreadPool worker_;
};

// Reads one movie where the caller stands: its duration through mediaInfo (none without it)
// and its last frame through its sample table.
MovieDetails readMovieDetails(MediaInfo* mediaInfo, const LocalFile& movie);

} // namespace reelmend

Q_DECLARE_METATYPE(reelmend::MovieDetails)
