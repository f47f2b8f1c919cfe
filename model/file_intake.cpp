#include "model/app_model.h"
#include "model/file_urls.h"

#include <QSet>

namespace reelmend {

void AppModel::chooseFiles() {
    dismissBanner();
    if (!services_.dialogs) return;
    OpenPanelOptions panel;
    panel.title = QStringLiteral("Choose compatible AVI timelapse videos");
    panel.prompt = QStringLiteral("Add Videos");
    panel.canChooseFiles = true;
    panel.canChooseDirectories = false;
    panel.allowsMultipleSelection = true;
    panel.allowedFileExtensions = {QStringLiteral("avi")};
    if (const std::optional<QList<QUrl>> chosen = services_.dialogs->runOpenPanel(panel))
        addFiles(*chosen);
}

void AppModel::addFiles(const QList<QUrl>& urls) {
    dismissBanner();
    setSelectedItemID(std::nullopt);

    // Candidates: standardized, each path once, in the order given.
    QList<QUrl> aviFiles;
    QList<QUrl> rejected;
    QSet<QString> seen;
    for (const QUrl& url : urls) {
        const QUrl file = standardizedFileURL(url);
        if (seen.contains(file.toLocalFile())) continue;
        seen.insert(file.toLocalFile());
        const QString name = fileName(file);
        const qsizetype dot = name.lastIndexOf(u'.');
        const bool isAVI = dot >= 0 && name.mid(dot + 1).toLower() == QLatin1String("avi");
        (isAVI ? aviFiles : rejected).append(file);
    }
    if (!rejected.isEmpty()) {
        const QString detail = rejected.size() == 1
                                   ? QStringLiteral("The selected file does not end in .avi. "
                                                    "Choose a compatible AVI timelapse video.")
                                   : QStringLiteral("This selection included %1 files that do not "
                                                    "end in .avi. Only compatible AVI "
                                                    "timelapse videos can be added.")
                                         .arg(rejected.size());
        reportError(fileName(rejected.front()), detail, true);
    }
    if (aviFiles.isEmpty()) return;

    // With the movies going beside their AVIs, each AVI's folder must be usable.
    QList<QUrl> accepted;
    for (const QUrl& avi : aviFiles) {
        if (outputFolder_ || requestFolderAccess(avi)) {
            accepted.append(avi);
            continue;
        }
        reportError(fileName(avi),
                    QStringLiteral("Folder access is required when repaired MOV files are saved "
                                   "beside the original AVI."),
                    false);
    }
    if (accepted.isEmpty()) return;

    const std::optional<QUuid> playlistID =
        autoPlay_ && accepted.size() >= 2 ? std::optional(QUuid::createUuid()) : std::nullopt;
    SavedPlaylist playlist;
    if (playlistID) {
        playlist.id = *playlistID;
        playlist.createdAt = services_.scheduler->now();
    }
    QList<QUrl> reusedOutputs;
    QStringList reusedNames;
    std::optional<QUuid> firstItemID;

    for (const QUrl& avi : accepted) {
        QUuid itemID;
        const auto listed = std::find_if(items_.begin(), items_.end(), [&](const RepairItem& item) {
            return standardizedFileURL(item.inputURL).toLocalFile() == avi.toLocalFile();
        });
        if (listed != items_.end()) {
            itemID = listed->id;
        } else {
            RepairItem item;
            item.inputURL = avi;
            itemID = item.id;
            QList<RepairItem> grown = items_;
            grown.append(item);
            setItems(std::move(grown));
        }
        if (!firstItemID) firstItemID = itemID;

        const bool aviAccess = services_.folderAccess->startAccess(avi.toLocalFile());
        const std::optional<QUrl> earlier = existingOutputURL(avi);
        if (aviAccess) services_.folderAccess->stopAccess(avi.toLocalFile());

        SavedPlaylistItem savedEntry;
        savedEntry.sourceItemID = itemID;
        savedEntry.inputPath = avi.toLocalFile();
        savedEntry.displayName = fileName(avi);
        PlaybackQueueItem queueEntry;
        queueEntry.sourceItemID = itemID;
        queueEntry.inputURL = avi;
        if (playlistID) {
            queueEntry.playlistID = playlistID;
            queueEntry.savedPlaylistItemID = savedEntry.id;
        }

        if (earlier) {
            const std::optional<double> duration = videoDurationInFolder(*earlier);
            markAlreadyConverted(itemID, *earlier, duration);
            reusedOutputs.append(*earlier);
            reusedNames.append(fileName(avi));
            savedEntry.state = PlaybackQueueState::ready;
            savedEntry.outputPath = standardizedFileURL(*earlier).toLocalFile();
            if (playlistID)
                savedEntry.outputBookmark =
                    services_.folderAccess->makeToken(earlier->toLocalFile());
            savedEntry.duration = duration;
            queueEntry.state = PlaybackQueueState::ready;
            queueEntry.outputURL = *earlier;
            queueEntry.duration = duration;
        } else {
            updateItem(itemID, [](RepairItem& row) {
                if (row.state.isInProgress()) return; // the running batch keeps it
                row.state = RepairState::queued();
                row.progress = 0;
                row.outputURL.reset();
                row.frameCount.reset();
                row.duration.reset();
            });
            savedEntry.state = PlaybackQueueState::waiting;
            queueEntry.state = PlaybackQueueState::waiting;
        }
        if (playlistID) playlist.items.append(savedEntry);
        if (autoPlay_) {
            QList<PlaybackQueueItem> queue = playbackQueue_;
            queue.append(queueEntry);
            setPlaybackQueue(std::move(queue));
        }
    }

    if (playlistID && !playlist.items.isEmpty()) insertSavedPlaylist(std::move(playlist));
    if (!playlistID && firstItemID) {
        setSelectedItemID(firstItemID);
        requestScroll(*firstItemID);
    }

    if (!reusedOutputs.isEmpty() && rejected.isEmpty()) {
        const QString text =
            reusedOutputs.size() == 1
                ? QStringLiteral("Previously converted — using the existing MOV for %1")
                      .arg(reusedNames.front())
                : QStringLiteral(
                      "%1 files were previously converted — using the existing MOV files")
                      .arg(reusedOutputs.size());
        showBanner(BannerKind::success, text, 30);
        if (revealWhenFinished_) revealInFinder(reusedOutputs.back());
    }
    if (autoPlay_) startPlaybackIfNeeded();
    if (autoConvert_) scheduleAutomaticStart();
}

} // namespace reelmend
