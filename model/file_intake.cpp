// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/file_intake.h"

#include "model/writable_folder_check.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace reelmend {

// Turns the files of one user action into video rows, playback entries and, for autoplayed batches
// of two or more, a saved playlist. takeIn runs the steps in a fixed order: expand folders, sort
// out what is no AVI, report what was left out, decide per AVI, add rows, announce reused movies.
// decide and addRows both fill the one Outcome that takeIn returns. The reused decisions are
// passed on as pointers into takeIn's accepted list, so that list must stay alive and unchanged
// until the announcement is done.
FileIntake::FileIntake(Parts parts)
    : parts_(std::move(parts)) {}

// One AVI and what the intake decided for it.
struct FileIntake::Decision {
    LocalFile avi;
    std::optional<QUuid> listedRow;
    std::optional<LocalFile> earlierMovie;
};

std::optional<QList<QUrl>> FileIntake::chooseFiles() {
    if (!parts_.dialogs) return std::nullopt;
    return parts_.dialogs->runOpenPanel(OpenPanelOptions::chooseFiles(
        tr("Choose compatible AVI timelapse videos"), tr("Add Videos"), {QStringLiteral("avi")}));
}

std::optional<QList<QUrl>> FileIntake::chooseFolder() {
    if (!parts_.dialogs) return std::nullopt;
    return parts_.dialogs->runOpenPanel(OpenPanelOptions::chooseFolder(
        tr("Choose a folder of AVI timelapse videos"), tr("Add Folder")));
}

FileIntake::Expanded FileIntake::expandFolders(const QList<LocalFile>& files) {
    Expanded expanded;
    for (const LocalFile& file : files) {
        if (!QFileInfo(file.path()).isDir()) {
            expanded.files.append(file);
            continue;
        }
        // Links to folders are not followed, so a link loop cannot trap the walk.
        QStringList found;
        QDirIterator walk(file.path(), {QStringLiteral("*.avi")},
                          QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        const QDir root(file.path());
        while (walk.hasNext()) {
            const QString entry = walk.next();
            // Hidden names are looked for below the given folder only. With a root of
            // /data/.cache/clips, "a.avi" is kept although the root lies under a dot folder, while
            // ".old/a.avi" is skipped.
            const QString relative = root.relativeFilePath(entry);
            const QStringList parts = relative.split(u'/');
            const bool hidden = std::any_of(parts.begin(), parts.end(), [](const QString& part) {
                return part.startsWith(u'.');
            });
            // The name filter applies to folders too, so a folder called "clips.avi" turns up in
            // the walk; isFile() keeps it out of the batch.
            if (!hidden && walk.fileInfo().isFile()) found.append(relative);
        }
        if (found.isEmpty()) expanded.foldersWithoutAVIs.append(file);
        // The walk promises no order, so sorting makes the batch order repeatable. It compares
        // characters, not numbers: "10.avi" comes before "2.avi".
        std::sort(found.begin(), found.end());
        for (const QString& relative : std::as_const(found))
            expanded.files.append(file.child(relative));
    }
    return expanded;
}

FileIntake::Candidates FileIntake::sortCandidates(const QList<LocalFile>& given) {
    Candidates candidates;
    QSet<LocalFile> seen;
    for (const LocalFile& file : given) {
        // A file given directly and again through its folder counts once. Rejected files are
        // deduplicated as well, so the count shown to the user is one of distinct files.
        if (seen.contains(file)) continue;
        seen.insert(file);
        const QString name = file.fileName();
        // Only what follows the last dot counts: "a.b.AVI" gives "avi" and is accepted, while a
        // file named just "avi" has no dot, gives -1 and is rejected.
        const qsizetype dot = name.lastIndexOf(u'.');
        const bool isAVI = dot >= 0 && name.mid(dot + 1).toLower() == QLatin1String("avi");
        (isAVI ? candidates.aviFiles : candidates.rejected).append(file);
    }
    return candidates;
}

QString FileIntake::rejectionDetail(qsizetype rejectedCount) {
    if (rejectedCount == 1)
        return tr("The selected file does not end in .avi. Choose a compatible AVI timelapse "
                  "video.");
    return tr("This selection included %n files that do not end in .avi. Only compatible AVI "
              "timelapse videos can be added.",
              nullptr, static_cast<int>(rejectedCount));
}

FileIntake::Outcome FileIntake::takeIn(const QList<LocalFile>& given, Options options,
                                       const QStringList& notLocal) {
    // A folder stands for the AVIs in it, added together as one batch.
    const Expanded expanded = expandFolders(given);
    const Candidates candidates = sortCandidates(expanded.files);
    // Reported before anything is decided, so the user hears of left-out files even when no AVI
    // remains.
    reportLeftOut(expanded.foldersWithoutAVIs, candidates.rejected, notLocal);

    Outcome outcome;
    const QList<Decision> accepted = decide(candidates.aviFiles, outcome);
    // The outcome may still carry AVIs waiting for a folder, put there by decide.
    if (accepted.isEmpty()) return outcome;
    const QList<const Decision*> reused = addRows(accepted, options, outcome);
    // A banner about what was left out stays; the reused movies are then no news.
    if (candidates.rejected.isEmpty() && notLocal.isEmpty()) announceReused(reused, options);
    return outcome;
}

void FileIntake::reportLeftOut(const QList<LocalFile>& foldersWithoutAVIs,
                               const QList<LocalFile>& rejected, const QStringList& notLocal) {
    Banners& banners = parts_.banners;
    for (const LocalFile& folder : foldersWithoutAVIs)
        //: %1 is the name of a folder that holds no AVI file.
        banners.showBanner(BannerKind::error, tr("No AVI files in “%1”.").arg(folder.fileName()),
                           30);
    // One banner covers all rejected files: it names the first, and its detail text gives the
    // count when there are more.
    if (!rejected.isEmpty())
        banners.reportError(rejected.front().fileName(), rejectionDetail(rejected.size()), true);
    // Said last, so that it is the banner left showing: a file name in the messages above
    // could not explain why an address was left out.
    if (!notLocal.isEmpty())
        //: %1 is the address the user dropped or gave, such as a web page's.
        banners.showBanner(BannerKind::error,
                           tr("“%1” is not a file on this computer.").arg(notLocal.front()), 30);
}

QList<FileIntake::Decision> FileIntake::decide(const QList<LocalFile>& aviFiles, Outcome& outcome) {
    // Each folder is listed and checked once; then one decision per AVI.
    QHash<LocalFile, QUuid> listed;
    // If two rows share an input file, the later one replaces the earlier in this table, so its id
    // is the one used.
    for (const RepairItem& item : parts_.videos.items()) listed.insert(item.inputURL, item.id);
    const bool outputFolderChosen = parts_.permissions.outputFolder().has_value();
    ExistingOutputLookup::Batch lookup = parts_.lookup.batch();
    WritableFolderCheck folders(parts_.permissions);
    QList<Decision> accepted;
    for (const LocalFile& avi : aviFiles) {
        // The lookup comes before the folder test because an earlier movie exempts the AVI from
        // it. In the condition below, canWriteBeside runs last, so folders are not checked when an
        // output folder is chosen.
        Decision decision{avi, std::nullopt, lookup.existingOutput(avi)};
        if (const auto row = listed.constFind(avi); row != listed.cend()) decision.listedRow = *row;
        // A movie made before is used wherever it lies; a new one needs a folder to go to.
        if (!decision.earlierMovie && !outputFolderChosen && !folders.canWriteBeside(avi)) {
            outcome.waitingForFolder.append(avi);
            continue;
        }
        accepted.append(decision);
    }
    // Read after the loop, since the checks that find these folders are made inside it.
    outcome.unwritableFolders = folders.unwritableFolders();
    return accepted;
}

QList<const FileIntake::Decision*> FileIntake::addRows(const QList<Decision>& accepted,
                                                       Options options, Outcome& outcome) {
    // Rows out: new ones in one insertion, then what becomes of the listed ones.
    const bool makesPlaylist = options.autoPlay && accepted.size() >= 2;
    SavedPlaylist playlist;
    if (makesPlaylist) {
        playlist.id = QUuid::createUuid();
        playlist.createdAt = parts_.scheduler->now();
    }
    QList<RepairItem> newRows;
    QList<QUuid> requeued;
    QList<std::pair<QUuid, const Decision*>> reused;
    QList<PlaybackQueueItem> queueEntries;
    for (const Decision& decision : accepted) {
        QUuid itemID;
        // Four cases follow. A listed row without an earlier movie is requeued, and one with an
        // earlier movie reuses it. An unlisted AVI gets a new row, which also goes into reused if
        // an earlier movie exists.
        if (decision.listedRow) {
            itemID = *decision.listedRow;
            if (!decision.earlierMovie) requeued.append(itemID);
        } else {
            RepairItem item;
            item.inputURL = decision.avi;
            // The id comes with the new item and must be copied before the item is moved away.
            itemID = item.id;
            newRows.append(std::move(item));
        }
        if (decision.earlierMovie) reused.append({itemID, &decision});
        if (!outcome.firstItemID) outcome.firstItemID = itemID;

        // Every entry waits for its movie: a repair's, or an earlier one's once it is read.
        PlaybackQueueItem queueEntry;
        queueEntry.sourceItemID = itemID;
        queueEntry.inputURL = decision.avi;
        queueEntry.state = PlaybackQueueState::waiting;
        if (makesPlaylist) {
            SavedPlaylistItem savedEntry;
            savedEntry.sourceItemID = itemID;
            savedEntry.inputPath = decision.avi;
            savedEntry.displayName = decision.avi.fileName();
            savedEntry.state = PlaybackQueueState::waiting;
            queueEntry.playlistID = playlist.id;
            // Ties the queue entry to its saved counterpart, so both ids are set while the two are
            // built together.
            queueEntry.savedPlaylistItemID = savedEntry.id;
            playlist.items.append(savedEntry);
        }
        if (options.autoPlay) queueEntries.append(queueEntry);
    }
    // New rows go in before earlierMovies is handed their ids, and the playlist before the queue
    // entries that carry its id, so each id refers to something already added.
    parts_.videos.append(std::move(newRows));
    for (const QUuid& itemID : std::as_const(requeued)) parts_.videos.requeue(itemID);
    QList<const Decision*> reusedDecisions;
    for (const auto& [itemID, decision] : std::as_const(reused)) {
        parts_.earlierMovies.use(itemID, decision->avi, *decision->earlierMovie);
        reusedDecisions.append(decision);
    }
    if (makesPlaylist) {
        parts_.playlists.insert(std::move(playlist));
        outcome.madePlaylist = true;
    }
    parts_.playbackQueue.append(std::move(queueEntries));
    return reusedDecisions;
}

// However many movies are reused, one banner is shown and only the last movie is revealed.
// Dereferencing earlierMovie holds because addRows returns only decisions that have one.
void FileIntake::announceReused(const QList<const Decision*>& reused, Options options) {
    if (reused.isEmpty()) return;
    const QString text =
        reused.size() == 1 ? tr("Previously converted — using the existing MOV for %1")
                                 .arg(reused.front()->avi.fileName())
                           : tr("%n files were previously converted — using the existing MOV files",
                                nullptr, static_cast<int>(reused.size()));
    parts_.banners.showBanner(BannerKind::success, text, 30);
    if (options.revealWhenFinished)
        parts_.handoff.revealInFileManager(*reused.back()->earlierMovie);
}

} // namespace reelmend
