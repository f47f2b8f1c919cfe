// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/app_model.h"

#include "platform/file_urls.h"
#include "platform/preference_keys.h"
#include "platform/web_address.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSettings>

namespace reelmend {
namespace {

// A stored option, or true when the store has never held one.
bool optionFrom(const QSettings& settings, const char* key) {
    return settings.contains(QLatin1String(key)) ? settings.value(QLatin1String(key)).toBool()
                                                 : true;
}

} // namespace

AppModel::AppModel(QSettings& settings, Services services, QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , services_(std::move(services))
    , network_(std::make_unique<QNetworkAccessManager>()) {
    const Services& s = services_;
    analytics_ = std::make_unique<AnalyticsClient>(settings_, s.scheduler, s.config, *network_);
    revealWhenFinished_ = optionFrom(settings_, preference_keys::revealWhenFinished);
    autoPlay_ = optionFrom(settings_, preference_keys::autoPlay);
    autoConvert_ = optionFrom(settings_, preference_keys::autoConvert);

    videos_ = std::make_unique<VideoList>();
    banners_ = std::make_unique<Banners>(s.scheduler);
    playlists_ = std::make_unique<SavedPlaylists>(settings_, s.scheduler, s.folderAccess);
    permissions_ = std::make_unique<FolderPermissions>(settings_, s.folderAccess, s.dialogs);
    lookup_ = std::make_unique<ExistingOutputLookup>(*permissions_);
    intake_ = std::make_unique<FileIntake>(*permissions_, s.dialogs);
    handoff_ = std::make_unique<DesktopHandoff>(*permissions_, s.desktop, s.mediaInfo, s.scheduler,
                                                s.folderAccess);
    playbackQueue_ = std::make_unique<PlaybackQueue>(s.scheduler, *playlists_, *handoff_,
                                                     [this] { return autoPlay_; });
    playlistEntryFrames_ = std::make_unique<PlaylistEntryFrames>(*videos_, *playlists_, *lookup_);
    updates_ =
        std::make_unique<UpdateChecker>(settings_, s.scheduler, s.desktop, s.config, *network_);
    repairRun_ = std::make_unique<RepairRun>(*videos_, *permissions_, *lookup_, *handoff_,
                                             s.scheduler, s.folderAccess);
    wireParts();
}

AppModel::~AppModel() = default;

void AppModel::wireParts() {
    // The desktop may outlive the model; a report for a model that is gone is dropped.
    if (services_.desktop)
        services_.desktop->setOpenFailedHandler(
            [model = QPointer<AppModel>(this)](const QUrl& url) {
                if (model) model->reportNothingCanOpen(url);
            });
    connect(permissions_.get(), &FolderPermissions::accessRefused, this,
            [this](const QString& name, const QString& detail) {
                banners_->reportError(name, detail, false);
            });
    connect(updates_.get(), &UpdateChecker::userMessage, this,
            [this](bool isError, const QString& text) {
                banners_->showBanner(isError ? BannerKind::error : BannerKind::success, text, 30);
            });
    connect(playbackQueue_.get(), &PlaybackQueue::entryStarted, this,
            [this](const std::optional<QUuid>& playlistID, const QUuid& itemID) {
                if (playlistID) {
                    setSelectedItemID(std::nullopt);
                    playlists_->setExpandedPlaylistID(playlistID);
                } else {
                    setSelectedItemID(itemID);
                    requestScroll(itemID);
                }
            });
    connect(repairRun_.get(), &RepairRun::itemStarted, this, &AppModel::focusItem);
    connect(repairRun_.get(), &RepairRun::itemReused, this,
            [this](const QUuid& id, const QUrl& avi, const QUrl& movie,
                   std::optional<double> duration) {
                playbackQueue_->enqueueRepairedOutput(id, avi, movie, duration);
            });
    connect(repairRun_.get(), &RepairRun::itemRepaired, this,
            [this](const QUuid& id, const QUrl& avi, const QUrl& movie,
                   std::optional<double> duration) {
                analytics_->countConversion();
                playbackQueue_->enqueueRepairedOutput(id, avi, movie, duration);
            });
    connect(repairRun_.get(), &RepairRun::itemFailed, this,
            [this](const QUuid& id, const QUrl& avi, const QString& error, bool incompatible) {
                playbackQueue_->failWaitingEntries(id);
                if (selectedItemID_ == id) setSelectedItemID(std::nullopt);
                banners_->reportError(fileName(avi), error, incompatible);
            });
    connect(repairRun_.get(), &RepairRun::batchFinished, this, &AppModel::finishBatch);
}

void AppModel::reportNothingCanOpen(const QUrl& url) {
    const bool folder = QFileInfo(url.toLocalFile()).isDir();
    banners_->showBanner(
        BannerKind::error,
        folder ? QStringLiteral("No application is set to open folders. Install a file manager, "
                                "or choose one in your desktop's settings.")
               : QStringLiteral("No application is set to open MOV files. Install a video player "
                                "such as VLC, or choose one in your desktop's settings."),
        30);
}

void AppModel::writeOption(const char* key, bool value) {
    settings_.setValue(QLatin1String(key), value);
}

void AppModel::setRevealWhenFinished(bool value) {
    revealWhenFinished_ = value;
    emit revealWhenFinishedChanged();
    writeOption(preference_keys::revealWhenFinished, value);
}

void AppModel::setAutoPlay(bool value) {
    autoPlay_ = value;
    emit autoPlayValueChanged();
    writeOption(preference_keys::autoPlay, value);
}

void AppModel::setAutoConvert(bool value) {
    autoConvert_ = value;
    emit autoConvertValueChanged();
    writeOption(preference_keys::autoConvert, value);
}

void AppModel::setIsDropTarget(bool value) {
    if (isDropTarget_ == value) return;
    isDropTarget_ = value;
    emit isDropTargetChanged();
}

void AppModel::setShowingAbout(bool value) {
    if (showingAbout_ == value) return;
    showingAbout_ = value;
    emit showingAboutChanged();
}

void AppModel::setShowingHelp(bool value) {
    if (showingHelp_ == value) return;
    showingHelp_ = value;
    emit showingHelpChanged();
}

void AppModel::setHelpTopic(std::optional<HelpTopic> topic) {
    if (helpTopic_ == topic) return;
    helpTopic_ = topic;
    emit helpTopicChanged();
}

void AppModel::setSelectedItemID(std::optional<QUuid> id) {
    if (selectedItemID_ == id) return;
    selectedItemID_ = id;
    emit selectedItemIDChanged();
}

void AppModel::requestScroll(const QUuid& itemID) {
    scrollRequest_ = ScrollRequest{QUuid::createUuid(), itemID};
    emit scrollRequestChanged();
}

void AppModel::changeRevealWhenFinished(bool value) {
    setRevealWhenFinished(value);
    banners_->dismissBanner();
    clearSelection();
}

void AppModel::changeAutoPlay(bool value) {
    setAutoPlay(value);
    autoPlayChanged();
}

void AppModel::changeAutoConvert(bool value) {
    setAutoConvert(value);
    autoConvertChanged();
}

void AppModel::autoPlayChanged() {
    banners_->dismissBanner();
    clearSelection();
    if (autoPlay_)
        playbackQueue_->startPlaybackIfNeeded();
    else
        playbackQueue_->stopPlayback();
}

void AppModel::autoConvertChanged() {
    banners_->dismissBanner();
    clearSelection();
    if (autoConvert_) scheduleAutomaticStart();
}

void AppModel::startRepairBatch() {
    banners_->dismissBanner();
    clearSelection();
    startRepairs(true);
}

void AppModel::showHelp() {
    banners_->dismissBanner();
    setHelpTopic(std::nullopt);
    setShowingHelp(true);
}

void AppModel::showHelpTopic(std::optional<HelpTopic> topic) {
    setHelpTopic(topic);
    setShowingHelp(true);
}

void AppModel::showAbout() {
    banners_->dismissBanner();
    setShowingAbout(true);
}

void AppModel::startRepairs(bool retryFailed) {
    repairRun_->startRepairs(retryFailed);
}

void AppModel::cancelRepairs() {
    banners_->dismissBanner();
    clearSelection();
    repairRun_->cancelRepairs();
}

void AppModel::scheduleAutomaticStart() {
    QPointer<AppModel> model(this);
    // One turn of the event loop first, so the caller's own work and view updates finish.
    services_.scheduler->scheduleAfter(std::chrono::nanoseconds::zero(), [model] {
        if (model && model->autoConvert_ && !model->isProcessing() &&
            model->videos_->queuedCount() > 0)
            model->startRepairs(false);
    });
}

void AppModel::focusItem(const QUuid& itemID) {
    if (const std::optional<QUuid> playlistID = playbackQueue_->unfinishedPlaylistOf(itemID)) {
        setSelectedItemID(std::nullopt);
        playlists_->setExpandedPlaylistID(playlistID);
        return;
    }
    setSelectedItemID(itemID);
    requestScroll(itemID);
}

void AppModel::finishBatch(const QList<QUrl>& finishedOutputs) {
    analytics_->flushPendingConversions();
    if (revealWhenFinished_ && !finishedOutputs.isEmpty())
        handoff_->revealInFileManager(finishedOutputs.back());
    if (autoConvert_ && videos_->queuedCount() > 0) scheduleAutomaticStart();
}

void AppModel::chooseFiles() {
    banners_->dismissBanner();
    if (const std::optional<QList<QUrl>> chosen = intake_->chooseFiles()) addFiles(*chosen);
}

void AppModel::chooseFolder() {
    banners_->dismissBanner();
    if (const std::optional<QList<QUrl>> chosen = intake_->chooseFolder()) addFiles(*chosen);
}

void AppModel::addFiles(const QList<QUrl>& urls) {
    banners_->dismissBanner();
    clearSelection();

    // A folder stands for the AVIs in it, added together as one batch.
    const FileIntake::Expanded expanded = FileIntake::expandFolders(urls);
    for (const QUrl& folder : expanded.foldersWithoutAVIs)
        banners_->reportError(fileName(folder), QStringLiteral("No AVI files in this folder."),
                              true);
    const FileIntake::Candidates candidates = FileIntake::sortCandidates(expanded.urls);
    if (!candidates.rejected.isEmpty())
        banners_->reportError(fileName(candidates.rejected.front()),
                              FileIntake::rejectionDetail(candidates.rejected.size()), true);
    if (candidates.aviFiles.isEmpty()) return;

    // With the movies going beside their AVIs, each AVI's folder must be usable.
    const QList<QUrl> accepted =
        intake_->acceptWritable(candidates.aviFiles, [this](const QUrl& avi, const QString& why) {
            banners_->reportError(fileName(avi), why, false);
        });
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
        const QUuid itemID = takeIn(avi, playlistID, playlist, reusedOutputs, reusedNames);
        if (!firstItemID) firstItemID = itemID;
    }

    if (playlistID && !playlist.items.isEmpty()) playlists_->insert(std::move(playlist));
    if (!playlistID && firstItemID) {
        setSelectedItemID(firstItemID);
        requestScroll(*firstItemID);
    }

    if (!reusedOutputs.isEmpty() && candidates.rejected.isEmpty()) {
        const QString text =
            reusedOutputs.size() == 1
                ? QStringLiteral("Previously converted — using the existing MOV for %1")
                      .arg(reusedNames.front())
                : QStringLiteral(
                      "%1 files were previously converted — using the existing MOV files")
                      .arg(reusedOutputs.size());
        banners_->showBanner(BannerKind::success, text, 30);
        if (revealWhenFinished_) handoff_->revealInFileManager(reusedOutputs.back());
    }
    if (autoPlay_) playbackQueue_->startPlaybackIfNeeded();
    if (autoConvert_) scheduleAutomaticStart();
}

QUuid AppModel::takeIn(const QUrl& avi, const std::optional<QUuid>& playlistID,
                       SavedPlaylist& playlist, QList<QUrl>& reusedOutputs,
                       QStringList& reusedNames) {
    QUuid itemID;
    const auto listed = std::find_if(items().begin(), items().end(), [&](const RepairItem& item) {
        return standardizedFileURL(item.inputURL).toLocalFile() == avi.toLocalFile();
    });
    if (listed != items().end()) {
        itemID = listed->id;
    } else {
        RepairItem item;
        item.inputURL = avi;
        itemID = item.id;
        videos_->append(std::move(item));
    }

    const bool aviAccess = services_.folderAccess->startAccess(avi.toLocalFile());
    const std::optional<QUrl> earlier = lookup_->existingOutputURL(avi);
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
        const std::optional<double> duration = handoff_->videoDurationInFolder(*earlier);
        videos_->markReused(itemID, *earlier, duration, lookup_->lastFrameOf(*earlier));
        reusedOutputs.append(*earlier);
        reusedNames.append(fileName(avi));
        savedEntry.state = PlaybackQueueState::ready;
        savedEntry.outputPath = standardizedFileURL(*earlier).toLocalFile();
        if (playlistID)
            savedEntry.outputBookmark = services_.folderAccess->makeToken(earlier->toLocalFile());
        savedEntry.duration = duration;
        queueEntry.state = PlaybackQueueState::ready;
        queueEntry.outputURL = *earlier;
        queueEntry.duration = duration;
    } else {
        videos_->update(itemID, [](RepairItem& row) {
            if (row.state.isInProgress()) return; // the running batch keeps it
            row.state = RepairState::queued();
            row.progress = 0;
            row.outputURL.reset();
            row.frameCount.reset();
            row.duration.reset();
            row.lastFrame.reset();
        });
        savedEntry.state = PlaybackQueueState::waiting;
        queueEntry.state = PlaybackQueueState::waiting;
    }
    if (playlistID) playlist.items.append(savedEntry);
    if (autoPlay_) playbackQueue_->append(queueEntry);
    return itemID;
}

bool AppModel::chooseOutputFolder() {
    banners_->dismissBanner();
    clearSelection();
    return permissions_->chooseOutputFolder();
}

void AppModel::useOriginalFolders() {
    banners_->dismissBanner();
    clearSelection();
    if (isProcessing()) return;

    QSet<QString> asked;
    const QList<RepairItem> snapshot = items();
    for (const RepairItem& item : snapshot) {
        const QString key = folderKey(parentFolderURL(item.inputURL));
        if (asked.contains(key)) continue;
        asked.insert(key);
        if (!permissions_->requestFolderAccess(item.inputURL)) return;
    }
    permissions_->setOutputFolder(std::nullopt);
}

void AppModel::removeItem(const QUuid& itemID) {
    banners_->dismissBanner();
    clearSelection();
    // A running batch holds its videos; they leave the list once it is done.
    if (isProcessing()) return;
    videos_->remove(itemID);
    playbackQueue_->afterItemRemoved(itemID);
}

void AppModel::clearRepaired() {
    banners_->dismissBanner();
    clearSelection();
    if (isProcessing()) return;
    playbackQueue_->afterItemsCleared(videos_->removeFinished());
}

void AppModel::clearAll() {
    banners_->dismissBanner();
    clearSelection();
    if (isProcessing()) return;
    videos_->replaceAll({});
    playbackQueue_->stopPlayback();
}

void AppModel::activateItem(const QUuid& itemID) {
    banners_->dismissBanner();
    clearSelection();
    const RepairItem* item = videos_->find(itemID);
    if (!item) return;
    setSelectedItemID(itemID);
    if (item->state.isFinished() && item->outputURL)
        handoff_->openInDefaultPlayer(*item->outputURL);
}

void AppModel::revealItem(const QUuid& itemID) {
    banners_->dismissBanner();
    clearSelection();
    const RepairItem* item = videos_->find(itemID);
    if (!item) return;
    setSelectedItemID(itemID);
    if (item->outputURL) handoff_->revealInFileManager(*item->outputURL);
}

void AppModel::togglePlaylistExpansion(const QUuid& playlistID) {
    banners_->dismissBanner();
    playlists_->togglePlaylistExpansion(playlistID);
}

void AppModel::clearPlaylists() {
    banners_->dismissBanner();
    clearSelection();
    playlists_->clearFinished();
}

void AppModel::playPlaylistItem(const QUuid& playlistID, const QUuid& itemID) {
    banners_->dismissBanner();
    clearSelection();
    // Only the stored entry counts, whatever the clicked row showed.
    const std::optional<QUrl> movie = playlists_->savedOutputURL(playlistID, itemID);
    if (!movie) {
        banners_->reportError(
            QStringLiteral("Playlist video"),
            QStringLiteral("The fixed MOV could not be found at its saved location."), false);
        return;
    }
    playlists_->setExpandedPlaylistID(playlistID);
    handoff_->openInDefaultPlayer(*movie);
}

void AppModel::openWebPage(const QUrl& url) {
    // A link's address may come from a config file: never a local file or a program.
    if (!isOpenableWebAddress(url)) return;
    services_.desktop->open(url);
}

} // namespace reelmend
