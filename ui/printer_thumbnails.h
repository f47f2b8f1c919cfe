// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QThreadPool>

namespace reelmend {

class Printers;

// The pictures of the timelapses on printers' cards, decoded small from the JPEG bytes the
// printers part loaded, on a worker thread, and kept in memory by printer and card name. The
// main thread never decodes here.
class PrinterThumbnails : public QObject {
    Q_OBJECT

public:
    // The decoded pictures' size in device pixels: twice what a card row shows, so they stay
    // sharp on high-density screens. Pictures of another aspect are cut to it.
    static constexpr QSize kPixelSize{88, 66};

    // printers must outlive the cache.
    explicit PrinterThumbnails(const Printers& printers, QObject* parent = nullptr);
    // Waits for the decodes under way; their results are dropped.
    ~PrinterThumbnails() override;

    // The picture once decoded; a null image before, and for good when the printer has none or
    // it does not decode. Asking for one whose bytes are loaded starts its decode, and
    // decoded() follows.
    QImage image(const QString& printerID, const QString& cardName);
    // Everything of a printer that is gone.
    void forget(const QString& printerID);

signals:
    void decoded(const QString& printerID, const QString& cardName);

private:
    static QString key(const QString& printerID, const QString& cardName);
    void finish(const QString& printerID, const QString& cardName, const QImage& image);

    const Printers& printers_;
    QThreadPool workers_;
    QCache<QString, QImage> images_; // cost: bytes, so memory stays bounded
    QSet<QString> pending_;
    QSet<QString> failed_;
};

// The JPEG scaled while decoded to cover box with its aspect kept, then cut to box about its
// centre; a null image when the bytes do not decode.
QImage decodeJpegThumbnail(const QByteArray& jpeg, QSize box);

} // namespace reelmend
