// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/printer_thumbnails.h"

#include "model/printers.h"

#include <QBuffer>
#include <QImageReader>
#include <QThread>

namespace reelmend {
namespace {

// Decoded pictures kept, in bytes (a picture of kPixelSize takes about 23 KB).
constexpr qsizetype kMemoryBudget = 32 * 1024 * 1024;

} // namespace

QImage decodeJpegThumbnail(const QByteArray& jpeg, QSize box) {
    // Not a JPEG at all: no decode, and no decoder warning on the terminal.
    if (!jpeg.startsWith("\xFF\xD8")) return {};
    QByteArray bytes = jpeg;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "jpeg");
    const QSize full = reader.size();
    if (full.isEmpty()) return {};
    reader.setScaledSize(full.scaled(box, Qt::KeepAspectRatioByExpanding));
    const QImage decoded = reader.read();
    if (decoded.isNull()) return {};
    if (decoded.size() == box) return decoded;
    const QRect middle(
        QPoint((decoded.width() - box.width()) / 2, (decoded.height() - box.height()) / 2), box);
    return decoded.copy(middle);
}

PrinterThumbnails::PrinterThumbnails(const Printers& printers, QObject* parent)
    : QObject(parent)
    , printers_(printers)
    , images_(kMemoryBudget) {
    // Leave the rest of the machine to the window; decode behind everything else.
    workers_.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 2));
    workers_.setThreadPriority(QThread::LowPriority);
}

PrinterThumbnails::~PrinterThumbnails() {
    workers_.clear();
    workers_.waitForDone();
}

QString PrinterThumbnails::key(const QString& printerID, const QString& cardName) {
    return printerID + QLatin1Char('/') + cardName;
}

QImage PrinterThumbnails::image(const QString& printerID, const QString& cardName) {
    const QString at = key(printerID, cardName);
    if (const QImage* found = images_.object(at)) return *found;
    if (pending_.contains(at) || failed_.contains(at)) return {};
    const std::optional<QByteArray> jpeg = printers_.thumbnail(printerID, cardName);
    if (!jpeg) return {}; // not loaded yet
    if (jpeg->isEmpty()) {
        failed_.insert(at); // the printer has none
        return {};
    }
    pending_.insert(at);
    // The cache waits for its workers before it goes, so the result may always be posted to it.
    workers_.start([this, printerID, cardName, bytes = *jpeg] {
        const QImage picture = decodeJpegThumbnail(bytes, kPixelSize);
        QMetaObject::invokeMethod(
            this, [this, printerID, cardName, picture] { finish(printerID, cardName, picture); },
            Qt::QueuedConnection);
    });
    return {};
}

void PrinterThumbnails::finish(const QString& printerID, const QString& cardName,
                               const QImage& picture) {
    const QString at = key(printerID, cardName);
    if (!pending_.remove(at)) return; // forgotten meanwhile
    if (picture.isNull())
        failed_.insert(at);
    else
        images_.insert(at, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes()));
    emit decoded(printerID, cardName);
}

void PrinterThumbnails::forget(const QString& printerID) {
    const QString prefix = key(printerID, {});
    const auto gone = [&prefix](const QString& at) { return at.startsWith(prefix); };
    for (const QString& at : images_.keys())
        if (gone(at)) images_.remove(at);
    pending_.removeIf(gone);
    failed_.removeIf(gone);
}

} // namespace reelmend
