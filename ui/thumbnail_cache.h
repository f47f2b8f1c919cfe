// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repair_item.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QThreadPool>

namespace reelmend {

size_t qHash(const FrameLocation& frame, size_t seed = 0) noexcept;

// Small pictures of video frames, decoded on a worker thread and kept in memory by where the
// frame lies (file, offset, size). The frames are JPEGs already, so the decoder scales while it
// decodes (at 1/2, 1/4 or 1/8 of the size), and a large frame costs little more than a small
// one. The main thread never reads a file or decodes here.
class ThumbnailCache : public QObject {
    Q_OBJECT

public:
    // The decoded pictures' size in device pixels: twice the largest thumbnail a view shows, so
    // they stay sharp on high-density screens. Frames of another aspect are cut to it.
    static constexpr QSize kPixelSize{96, 72};

    enum class State { pending, ready, failed };

    explicit ThumbnailCache(QObject* parent = nullptr);
    // Waits for the decodes under way; their results are dropped.
    ~ThumbnailCache() override;

    // Where the frame's picture stands; the first ask for a frame starts its decode, and
    // finished() follows when it ends.
    State request(const FrameLocation& frame);
    // The picture once ready; a null image otherwise.
    QImage image(const FrameLocation& frame) const;

    // Off, nothing is decoded and every frame stays pending (for comparing the window without
    // pictures).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // How many decodes were started, each frame's once.
    int decodesStarted() const { return decodesStarted_; }

signals:
    // The frame's decode ended: image() now answers its picture, or it failed.
    void finished(const reelmend::FrameLocation& frame);

private:
    void finish(const FrameLocation& frame, const QImage& image);

    QThreadPool workers_;
    QCache<FrameLocation, QImage> images_; // cost: bytes, so memory stays bounded
    QSet<FrameLocation> pending_;
    QSet<FrameLocation> failed_;
    bool enabled_ = true;
    int decodesStarted_ = 0;
};

// Decodes the JPEG of size bytes at offset in the file, scaled while decoded to cover box with
// its aspect kept, then cut to box about its centre; a null image when the bytes cannot be read
// or do not decode.
QImage decodeThumbnail(const FrameLocation& frame, QSize box);

} // namespace reelmend
