// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thumbnail_cache.h"

#include <QBuffer>
#include <QFile>
#include <QHashFunctions>
#include <QImageReader>
#include <QThread>
#include <algorithm>

namespace reelmend {
namespace {

// A frame larger than this is not read for a picture; printer frames are far smaller.
constexpr qint64 kLargestFrame = 64 * 1024 * 1024;
// Decoded pictures kept, in bytes (a picture of kPixelSize takes about 27 KB).
constexpr qsizetype kMemoryBudget = 64 * 1024 * 1024;

} // namespace

size_t qHash(const FrameLocation& frame, size_t seed) noexcept {
    return qHashMulti(seed, frame.fileURL, frame.offset, frame.size);
}

QImage decodeThumbnail(const FrameLocation& frame, QSize box) {
    if (frame.offset < 0 || frame.size <= 0 || frame.size > kLargestFrame) return {};
    QFile file(frame.fileURL.path());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(frame.offset)) return {};
    QByteArray bytes = file.read(frame.size);
    // Not a JPEG at all: no decode, and no decoder warning on the terminal.
    if (bytes.size() != frame.size || !bytes.startsWith("\xFF\xD8")) return {};

    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "jpeg");
    const QSize full = reader.size();
    if (full.isEmpty()) return {};
    const QSize covering = full.scaled(box, Qt::KeepAspectRatioByExpanding);
    reader.setScaledSize(covering);
    const QImage decoded = reader.read();
    if (decoded.isNull()) return {};
    if (decoded.size() == box) return decoded;
    const QRect middle(
        QPoint((decoded.width() - box.width()) / 2, (decoded.height() - box.height()) / 2), box);
    return decoded.copy(middle);
}

ThumbnailCache::ThumbnailCache(QObject* parent)
    : QObject(parent)
    , images_(kMemoryBudget) {
    // Leave a core to the window, and decode behind everything else.
    workers_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
    workers_.setThreadPriority(QThread::LowPriority);
}

ThumbnailCache::~ThumbnailCache() {
    workers_.clear();
    workers_.waitForDone();
}

ThumbnailCache::State ThumbnailCache::request(const FrameLocation& frame) {
    if (images_.contains(frame)) return State::ready;
    if (failed_.contains(frame)) return State::failed;
    if (pending_.contains(frame) || !enabled_) return State::pending;
    pending_.insert(frame);
    ++decodesStarted_;
    // The cache waits for its workers before it goes, so the result may always be posted to it.
    workers_.start([this, frame] {
        const QImage image = decodeThumbnail(frame, kPixelSize);
        QMetaObject::invokeMethod(
            this, [this, frame, image] { finish(frame, image); }, Qt::QueuedConnection);
    });
    return State::pending;
}

QImage ThumbnailCache::image(const FrameLocation& frame) const {
    const QImage* found = images_.object(frame);
    return found ? *found : QImage();
}

void ThumbnailCache::finish(const FrameLocation& frame, const QImage& image) {
    pending_.remove(frame);
    if (image.isNull())
        failed_.insert(frame);
    else
        images_.insert(frame, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
    emit finished(frame);
}

} // namespace reelmend
