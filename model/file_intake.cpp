// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/file_intake.h"

#include "platform/file_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>
#include <algorithm>

namespace reelmend {

FileIntake::FileIntake(Parts parts)
    : parts_(std::move(parts)) {}

namespace {

QStringList localPaths(const std::optional<QList<QUrl>>& chosen) {
    QStringList paths;
    if (chosen)
        for (const QUrl& url : *chosen) paths.append(url.toLocalFile());
    return paths;
}

// One AVI and what the intake decided for it.
struct Decision {
    QString avi;
    std::optional<QUuid> listedRow;
    std::optional<QString> earlierMovie;
};

} // namespace

std::optional<QStringList> FileIntake::chooseFiles() {
    if (!parts_.dialogs) return std::nullopt;
    OpenPanelOptions panel;
    panel.title = tr("Choose compatible AVI timelapse videos");
    panel.prompt = tr("Add Videos");
    panel.canChooseFiles = true;
    panel.canChooseDirectories = false;
    panel.allowsMultipleSelection = true;
    panel.allowedFileExtensions = {QStringLiteral("avi")};
    const std::optional<QList<QUrl>> chosen = parts_.dialogs->runOpenPanel(panel);
    if (!chosen) return std::nullopt;
    return localPaths(chosen);
}

std::optional<QStringList> FileIntake::chooseFolder() {
    if (!parts_.dialogs) return std::nullopt;
    OpenPanelOptions panel;
    panel.title = tr("Choose a folder of AVI timelapse videos");
    panel.prompt = tr("Add Folder");
    panel.canChooseFiles = false;
    panel.canChooseDirectories = true;
    const std::optional<QList<QUrl>> chosen = parts_.dialogs->runOpenPanel(panel);
    if (!chosen) return std::nullopt;
    return localPaths(chosen);
}

FileIntake::Expanded FileIntake::expandFolders(const QStringList& paths) {
    Expanded expanded;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (path.isEmpty() || !info.isDir()) {
            expanded.paths.append(path);
            continue;
        }
        // Links to folders are not followed, so a link loop cannot trap the walk.
        QStringList found;
        QDirIterator walk(info.absoluteFilePath(), {QStringLiteral("*.avi")},
                          QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        const QDir root(info.absoluteFilePath());
        while (walk.hasNext()) {
            const QString entry = walk.next();
            const QString relative = root.relativeFilePath(entry);
            const QStringList parts = relative.split(u'/');
            const bool hidden = std::any_of(parts.begin(), parts.end(), [](const QString& part) {
                return part.startsWith(u'.');
            });
            if (!hidden && walk.fileInfo().isFile()) found.append(relative);
        }
        if (found.isEmpty()) expanded.foldersWithoutAVIs.append(path);
        std::sort(found.begin(), found.end());
        for (const QString& relative : std::as_const(found))
            expanded.paths.append(root.filePath(relative));
    }
    return expanded;
}

FileIntake::Candidates FileIntake::sortCandidates(const QStringList& given) {
    Candidates candidates;
    QSet<QString> seen;
    for (const QString& path : given) {
        const QString file = paths::standardized(path);
        if (seen.contains(file)) continue;
        seen.insert(file);
        const QString name = paths::fileName(file);
        const qsizetype dot = name.lastIndexOf(u'.');
        // Only local files: anything that is no absolute path is set aside with the rest.
        const bool isAVI = file.startsWith(u'/') && dot >= 0 &&
                           name.mid(dot + 1).toLower() == QLatin1String("avi");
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

FileIntake::Outcome FileIntake::takeIn(const QStringList& given, Options options) {
    Outcome outcome;
    Banners& banners = parts_.banners;

    // A folder stands for the AVIs in it, added together as one batch.
    const Expanded expanded = expandFolders(given);
    for (const QString& folder : expanded.foldersWithoutAVIs)
        banners.reportError(paths::fileName(folder), tr("No AVI files in this folder."), true);
    const Candidates candidates = sortCandidates(expanded.paths);
    if (!candidates.rejected.isEmpty())
        banners.reportError(paths::fileName(candidates.rejected.front()),
                            rejectionDetail(candidates.rejected.size()), true);

    // Each folder is listed and checked once; then one decision per AVI.
    QHash<QString, QUuid> listed;
    for (const RepairItem& item : parts_.videos.items())
        listed.insert(paths::standardized(item.inputURL.toLocalFile()), item.id);
    const bool outputFolderChosen = parts_.permissions.outputFolder().has_value();
    ExistingOutputLookup::Batch lookup = parts_.lookup.batch();
    QHash<QString, bool> writable;
    QList<Decision> accepted;
    for (const QString& avi : candidates.aviFiles) {
        Decision decision{avi, std::nullopt, lookup.existingOutput(avi)};
        if (const auto row = listed.constFind(avi); row != listed.cend()) decision.listedRow = *row;
        // A movie made before is used wherever it lies; a new one needs a folder to go to.
        if (!decision.earlierMovie && !outputFolderChosen) {
            const QString folder = paths::parentFolder(avi);
            auto known = writable.constFind(folder);
            if (known == writable.cend())
                known = writable.insert(folder,
                                        parts_.permissions.canWriteIn(QUrl::fromLocalFile(folder)));
            if (!*known) {
                outcome.waitingForFolder.append(avi);
                if (!outcome.unwritableFolders.contains(folder))
                    outcome.unwritableFolders.append(folder);
                continue;
            }
        }
        accepted.append(decision);
    }
    if (accepted.isEmpty()) return outcome;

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
    for (const Decision& decision : std::as_const(accepted)) {
        QUuid itemID;
        if (decision.listedRow) {
            itemID = *decision.listedRow;
            if (!decision.earlierMovie) requeued.append(itemID);
        } else {
            RepairItem item;
            item.inputURL = QUrl::fromLocalFile(decision.avi);
            itemID = item.id;
            newRows.append(std::move(item));
        }
        if (decision.earlierMovie) reused.append({itemID, &decision});
        if (!outcome.firstItemID) outcome.firstItemID = itemID;

        // Every entry waits for its movie: a repair's, or an earlier one's once it is read.
        PlaybackQueueItem queueEntry;
        queueEntry.sourceItemID = itemID;
        queueEntry.inputURL = QUrl::fromLocalFile(decision.avi);
        queueEntry.state = PlaybackQueueState::waiting;
        if (makesPlaylist) {
            SavedPlaylistItem savedEntry;
            savedEntry.sourceItemID = itemID;
            savedEntry.inputPath = decision.avi;
            savedEntry.displayName = paths::fileName(decision.avi);
            savedEntry.state = PlaybackQueueState::waiting;
            queueEntry.playlistID = playlist.id;
            queueEntry.savedPlaylistItemID = savedEntry.id;
            playlist.items.append(savedEntry);
        }
        if (options.autoPlay) queueEntries.append(queueEntry);
    }
    parts_.videos.append(std::move(newRows));
    for (const QUuid& itemID : std::as_const(requeued)) parts_.videos.requeue(itemID);
    for (const auto& [itemID, decision] : std::as_const(reused))
        parts_.earlierMovies.use(itemID, decision->avi, *decision->earlierMovie);
    if (makesPlaylist) {
        parts_.playlists.insert(std::move(playlist));
        outcome.madePlaylist = true;
    }
    parts_.playbackQueue.append(std::move(queueEntries));

    if (!reused.isEmpty() && candidates.rejected.isEmpty()) {
        const QString text =
            reused.size() == 1
                ? tr("Previously converted — using the existing MOV for %1")
                      .arg(paths::fileName(reused.front().second->avi))
                : tr("%n files were previously converted — using the existing MOV files", nullptr,
                     static_cast<int>(reused.size()));
        banners.showBanner(BannerKind::success, text, 30);
        if (options.revealWhenFinished)
            parts_.handoff.revealInFileManager(
                QUrl::fromLocalFile(*reused.back().second->earlierMovie));
    }
    return outcome;
}

} // namespace reelmend
