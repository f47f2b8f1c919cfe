// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/banners.h"
#include "model/printers.h"
#include "model/video_list.h"
#include "platform/scheduler.h"
#include "playback/playback_queue.h"
#include "playback/saved_playlists.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

namespace reelmend {

// Timelapses fetched from printers join the video list: one fetch request is one batch, its
// rows added as the fetch plans them, showing the download and then the repair, and with Auto
// play on one playlist for the batch, as for files added together.
class PrinterFetchRows : public QObject {
    Q_OBJECT

public:
    struct Parts {
        Printers& printers;
        VideoList& videos;
        Banners& banners;
        PlaybackQueue& playbackQueue;
        SavedPlaylists& playlists;
        std::shared_ptr<Scheduler> scheduler;
        std::function<bool()> isAutoPlayOn;
    };

    explicit PrinterFetchRows(Parts parts, QObject* parent = nullptr);

    // The row's printer, while the row is being fetched.
    std::optional<QString> fetchingPrinter(const QUuid& itemID) const;
    // Cancel on a fetched row: every fetch of its printer stops; the rows not yet fetched leave
    // the list (a download begun is kept hidden, to be resumed by the next fetch).
    void cancel(const QUuid& itemID);

signals:
    // A fetched video's movie is ready, as RepairRun::itemRepaired says of a repair.
    void itemRepaired(const QUuid& id, const LocalFile& avi, const LocalFile& movie,
                      std::optional<double> duration);

private:
    void plan(const QString& printerID, const QList<PlannedPrinterFetch>& planned);
    void progress(const QString& printerID, const QString& cardName, FetchPhase phase,
                  double fraction);
    void placed(const QString& printerID, const QString& cardName, const QString& file);
    void fetched(const QString& printerID, const FetchedPrinterTimelapse& fetched);
    void failed(const QString& printerID, const QString& cardName, const QString& message);
    // The batch is over: rows it did not fetch leave the list, their playlist entries fail.
    void finish(const QString& printerID);
    // A row whose copy is in place but not repaired becomes the list's own, failed with why.
    void keepForRepair(const QUuid& row, const QString& why);
    std::optional<QUuid> rowOf(const QString& printerID, const QString& cardName) const;

    Parts parts_;
    // Rows being fetched, by printer and card name.
    QHash<QString, QUuid> rows_;
    // Of those, the ones whose copy is in place: only their repair is left.
    QSet<QString> placed_;
};

} // namespace reelmend
