// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/printers.h"

#include <QSet>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace reelmend {

// Puts the printers part in the states the network would, without one: a printer added, a
// status reported, a fetch under way, a thumbnail loaded. Each change is announced as the part
// announces its own.
class PrintersTestAccess {
public:
    // As after the printer was trusted.
    static void add(Printers& printers, const PrinterEntry& entry) { printers.addPrinter(entry); }
    static void setStatus(Printers& printers, const QString& id, const PrinterStatus& status) {
        printers.setStatus(id, status);
    }
    // A fetch request queued; endFetch ends it.
    static void beginFetch(Printers& printers, const QString& id) {
        if (printers.pendingFetches_[id]++ == 0) emit printers.fetchingChanged(id);
    }
    static void endFetch(Printers& printers, const QString& id) { printers.endFetch(id, {}); }
    // The printer's picture of a timelapse, as loaded from its card (empty: it has none).
    static void setThumbnail(Printers& printers, const QString& id, const QString& cardName,
                             const QByteArray& jpeg) {
        printers.thumbnails_.insert(printers.thumbnailKey(id, cardName), new QByteArray(jpeg),
                                    std::max<qsizetype>(jpeg.size(), 1));
        emit printers.thumbnailLoaded(id, cardName);
    }
    // The card names whose thumbnails were asked for and are still awaited.
    static QSet<QString> thumbnailsAsked(const Printers& printers, const QString& id) {
        QSet<QString> names;
        const QString prefix = printers.thumbnailKey(id, {});
        for (const QString& key : printers.thumbnailsAsked_)
            if (key.startsWith(prefix)) names.insert(key.mid(prefix.size()));
        return names;
    }
    // A job on the printer's worker that runs until the printer's fetches are cancelled; the
    // flag answered is raised then.
    static std::shared_ptr<std::atomic<bool>> occupyWorker(Printers& printers, const QString& id) {
        auto cancelled = std::make_shared<std::atomic<bool>>(false);
        printers.workerFor(id).start([cancelled](const BackgroundWorker::Job& job) {
            while (!job.isCancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            *cancelled = true;
        });
        return cancelled;
    }
};

} // namespace reelmend
