// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printer_fetch_rows.h"

namespace reelmend {
namespace {

// Carries a printer's fetch signals into the video list, the playlists and the playback queue.
// Planning gives each file a row, and progress, placed, fetched and failed then find that row
// through rowOf. Entries in rows_ last only while a file's fetch is open; placed_ marks those
// whose copy has landed, so whatever drops a key from one must drop it from the other. The end of
// a batch settles the entries still left for that printer.
QString rowKey(const QString& printerID, const QString& cardName) {
    return printerID + QLatin1Char('/') + cardName;
}

} // namespace

PrinterFetchRows::PrinterFetchRows(Parts parts, QObject* parent)
    : QObject(parent)
    , parts_(std::move(parts)) {
    Printers& printers = parts_.printers;
    connect(&printers, &Printers::fetchPlanned, this, &PrinterFetchRows::plan);
    connect(&printers, &Printers::fetchProgress, this, &PrinterFetchRows::progress);
    connect(&printers, &Printers::timelapsePlaced, this, &PrinterFetchRows::placed);
    connect(&printers, &Printers::timelapseFetched, this, &PrinterFetchRows::fetched);
    connect(&printers, &Printers::timelapseFailed, this, &PrinterFetchRows::failed);
    connect(&printers, &Printers::fetchBatchFinished, this,
            [this](const QString& printerID) { finish(printerID); });
}

std::optional<QString> PrinterFetchRows::fetchingPrinter(const QUuid& itemID) const {
    const RepairItem* row = parts_.videos.find(itemID);
    if (!row || row->fetchingFrom.isEmpty()) return std::nullopt;
    return row->fetchingFrom;
}

// Only asks the printer side to stop; no row is touched here. Rows leave or are kept when
// fetchBatchFinished reaches finish.
void PrinterFetchRows::cancel(const QUuid& itemID) {
    if (const std::optional<QString> printerID = fetchingPrinter(itemID))
        parts_.printers.cancelFetches(*printerID);
}

std::optional<QUuid> PrinterFetchRows::rowOf(const QString& printerID,
                                             const QString& cardName) const {
    if (const auto found = rows_.constFind(rowKey(printerID, cardName)); found != rows_.cend())
        return *found;
    return std::nullopt;
}

void PrinterFetchRows::plan(const QString& printerID, const QList<PlannedPrinterFetch>& planned) {
    // Gathered first and appended in one go, so the batch enters the list together.
    QList<RepairItem> newRows;
    for (const PlannedPrinterFetch& each : planned) {
        const QString key = rowKey(printerID, each.cardName);
        if (rows_.contains(key)) continue; // asked for twice: the first request has it
        RepairItem row;
        row.inputURL = LocalFile(each.file);
        row.state = RepairState::downloading();
        row.fetchingFrom = printerID;
        // The id is stored before the row is moved from on the next line.
        rows_.insert(key, row.id);
        newRows.append(std::move(row));
    }
    if (newRows.isEmpty()) return;

    // As for files added together: every entry waits for its movie, and two or more make a
    // playlist.
    QList<PlaybackQueueItem> entries;
    if (parts_.isAutoPlayOn()) {
        // Counts new rows only: a request for three files of which two are already being fetched
        // leaves one new row, so one queue entry and no playlist.
        const bool makesPlaylist = newRows.size() >= 2;
        SavedPlaylist playlist;
        if (makesPlaylist) playlist.createdAt = parts_.scheduler->now();
        for (const RepairItem& row : std::as_const(newRows)) {
            PlaybackQueueItem entry;
            entry.sourceItemID = row.id;
            entry.inputURL = row.inputURL;
            if (makesPlaylist) {
                SavedPlaylistItem saved;
                saved.sourceItemID = row.id;
                saved.inputPath = row.inputURL;
                saved.displayName = row.inputURL.fileName();
                entry.playlistID = playlist.id;
                entry.savedPlaylistItemID = saved.id;
                playlist.items.append(saved);
            }
            entries.append(entry);
        }
        // Moved only now because the loop above reads newRows. The rows and the playlist go in
        // before the queue entries that refer to them by id.
        parts_.videos.append(std::move(newRows));
        if (makesPlaylist) parts_.playlists.insert(std::move(playlist));
        parts_.playbackQueue.append(std::move(entries));
        return;
    }
    parts_.videos.append(std::move(newRows));
}

void PrinterFetchRows::progress(const QString& printerID, const QString& cardName, FetchPhase phase,
                                double fraction) {
    if (const std::optional<QUuid> row = rowOf(printerID, cardName))
        parts_.videos.setFetchPhase(*row, phase == FetchPhase::download, fraction);
}

void PrinterFetchRows::placed(const QString& printerID, const QString& cardName,
                              const QString& file) {
    const std::optional<QUuid> row = rowOf(printerID, cardName);
    if (!row) return;
    // From here on failed and finish keep the row instead of leaving it to be removed.
    placed_.insert(rowKey(printerID, cardName));
    parts_.videos.setInputFile(*row, LocalFile(file));
}

void PrinterFetchRows::fetched(const QString& printerID, const FetchedPrinterTimelapse& fetched) {
    const QString key = rowKey(printerID, fetched.cardName);
    const std::optional<QUuid> row = rowOf(printerID, fetched.cardName);
    if (!row) return;
    // Both keys go before the row is looked up, so finish finds nothing to settle even when the
    // row has been removed from the list. The id in row is a copy and outlives the entry.
    rows_.remove(key);
    placed_.remove(key);
    // A row removed meanwhile stays removed, and nothing plays it.
    if (!parts_.videos.find(*row)) return;
    const LocalFile avi(fetched.file);
    parts_.videos.markFetched(*row, avi);
    if (fetched.movie.isEmpty()) {
        // An MP4 on the card needs no repair: it plays as it is.
        parts_.videos.markReused(*row, avi);
        emit itemRepaired(*row, avi, avi, std::nullopt);
        return;
    }
    const LocalFile movie(fetched.movie);
    parts_.videos.markCompleted(
        *row, movie, fetched.frameCount.value_or(0), fetched.duration.value_or(0),
        {fetched.frameRateAssumed, fetched.skippedFrames, fetched.resynchronised});
    // Emitted after the list is updated. An unknown duration is passed on as nullopt here, while
    // the list was given 0.
    emit itemRepaired(*row, avi, movie, fetched.duration);
}

void PrinterFetchRows::failed(const QString& printerID, const QString& cardName,
                              const QString& message) {
    // Shown even when no row matches. A row whose copy never landed is left in rows_ for finish to
    // remove at the end of the batch.
    parts_.banners.showBanner(BannerKind::error, message, 30);
    const QString key = rowKey(printerID, cardName);
    const std::optional<QUuid> row = rowOf(printerID, cardName);
    // Downloaded, but the repair failed: the row is the list's own, for Start Repair to retry.
    if (row && placed_.contains(key)) {
        rows_.remove(key);
        placed_.remove(key);
        keepForRepair(*row, message);
    }
}

void PrinterFetchRows::keepForRepair(const QUuid& row, const QString& why) {
    // The row may have been removed meanwhile; its waiting queue entries are failed either way.
    if (const RepairItem* item = parts_.videos.find(row)) {
        parts_.videos.markFetched(row, item->inputURL);
        parts_.videos.markFailed(row, why);
    }
    parts_.playbackQueue.failWaitingEntries(row);
}

void PrinterFetchRows::finish(const QString& printerID) {
    // The closing slash keeps printers apart: the prefix "A1/" matches "A1/x.avi" but not
    // "A12/x.avi".
    const QString prefix = rowKey(printerID, {});
    for (auto it = rows_.begin(); it != rows_.end();) {
        if (!it.key().startsWith(prefix)) {
            ++it;
            continue;
        }
        const QUuid row = *it;
        // The return value tells whether the copy had landed. This needs the key, so it comes
        // before the erase.
        const bool downloaded = placed_.remove(it.key());
        // The erase yields the next entry, so neither path below advances the iterator.
        it = rows_.erase(it);
        // The copy is in place and recorded as fetched, so no fetch brings it again: its row
        // stays, for Start Repair.
        if (downloaded) {
            keepForRepair(row, tr("The repair was cancelled."));
            continue;
        }
        // The queue is settled first, while the row is still in the list.
        parts_.playbackQueue.failWaitingEntries(row);
        parts_.playbackQueue.afterItemRemoved(row);
        parts_.videos.remove(row);
    }
}

} // namespace reelmend
