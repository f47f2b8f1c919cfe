// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/app_model.h"

#include "model/share_settings.h"
#include "model/writable_folder_check.h"
#include "platform/preference_keys.h"
#include "platform/web_address.h"
#include "share/share_name.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSettings>

namespace reelmend {
namespace {

// A stored option, or true when the store has never held one.
bool optionFrom(const QSettings& settings, const char* key) {
    // The contains() check keeps a missing key apart from a stored false: toBool() on a missing
    // value would also give false, and a first run would then begin with every option off. With
    // nothing stored the answer is true, and with false stored it is false.
    return settings.contains(QLatin1String(key)) ? settings.value(QLatin1String(key)).toBool()
                                                 : true;
}

} // namespace

// The parts are built in order of need. Each one takes references to parts made above it, so
// moving a line up can dereference a pointer that is still empty. For example, the playback queue
// needs the playlists and the desktop handoff first. The network manager is made in the
// initializer list because the analytics client takes it at once. A new part goes below those it
// uses here and is also declared after them in the header, so that it is destroyed before them.
AppModel::AppModel(QSettings& settings, Services services, QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , services_(std::move(services))
    , network_(std::make_unique<QNetworkAccessManager>()) {
    // The services parameter has been moved from by now, so everything below reads the member
    // through this short name.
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
    handoff_ =
        std::make_unique<DesktopHandoff>(*permissions_, s.desktop, s.scheduler, s.folderAccess);
    // The queue gets a question to ask, not a copy of the option, so a later setAutoPlay() reaches
    // it without any further wiring. The fetch rows are given the same question.
    playbackQueue_ = std::make_unique<PlaybackQueue>(s.scheduler, *playlists_, *handoff_,
                                                     [this] { return autoPlay_; });
    movieReader_ = std::make_unique<MovieDetailsReader>(s.mediaInfo);
    earlierMovies_ = std::make_unique<EarlierMovies>(*videos_, *playbackQueue_, *movieReader_);
    intake_ = std::make_unique<FileIntake>(FileIntake::Parts{
        *videos_, *banners_, *permissions_, *lookup_, *earlierMovies_, *playbackQueue_, *playlists_,
        *handoff_, s.scheduler, s.folderAccess, s.dialogs});
    playlistEntryFrames_ =
        std::make_unique<PlaylistEntryFrames>(*videos_, *playlists_, *movieReader_);
    updates_ =
        std::make_unique<UpdateChecker>(settings_, s.scheduler, s.desktop, s.config, *network_);
    repairRun_ = std::make_unique<RepairRun>(*videos_, *permissions_, *lookup_, *earlierMovies_,
                                             s.scheduler, s.folderAccess);
    shareRun_ = std::make_unique<ShareRun>();
    printers_ = std::make_unique<Printers>(settings_, s.secrets);
    // The folder is looked up each time the printers ask, so a folder chosen later counts as well.
    // An empty string stands for no chosen folder.
    printers_->setOutputFolderSource([this] {
        const std::optional<LocalFile> chosen = permissions_->outputFolder();
        return chosen ? chosen->path() : QString();
    });
    fetchRows_ = std::make_unique<PrinterFetchRows>(
        PrinterFetchRows::Parts{*printers_, *videos_, *banners_, *playbackQueue_, *playlists_,
                                s.scheduler, [this] { return autoPlay_; }});
    // This comes last, since it connects to signals of parts that must all exist by then.
    wireParts();
}

AppModel::~AppModel() {
    // The body of the destructor runs before any member is destroyed, so the parts that shutdown()
    // calls are still there. After an explicit shutdown() each of the stop calls runs a second
    // time.
    shutdown();
}

void AppModel::start() {
    updates_->startAutomaticChecks();
    analytics_->start();
    printers_->startWatching();
}

void AppModel::shutdown() {
    printers_->stopWatching();
    analytics_->stop();
    updates_->stopAutomaticChecks();
}

// Called once, from the constructor. A second call would double the connections made with lambdas,
// and each repaired video would then be counted and queued twice. The connections take this model
// as their context, so they end with it.
void AppModel::wireParts() {
    // The desktop may outlive the model; a report for a model that is gone is dropped.
    if (services_.desktop)
        services_.desktop->setOpenFailedHandler(
            [model = QPointer<AppModel>(this)](const QUrl& url) {
                if (model) model->reportNothingCanOpen(url);
            });
    connect(updates_.get(), &UpdateChecker::userMessage, this,
            [this](bool isError, const QString& text) {
                // The last argument is the banner's time in seconds, the unit
                // kCancelledBannerSeconds uses too.
                banners_->showBanner(isError ? BannerKind::error : BannerKind::success, text, 30);
            });
    connect(playbackQueue_.get(), &PlaybackQueue::entryStarted, this,
            [this](const std::optional<QUuid>& playlistID, const QUuid& itemID) {
                // The window follows what plays. An entry of a playlist clears the row selection
                // and opens its card, unless the user shut that card, while a video played outside
                // a playlist has its row selected and scrolled to.
                if (playlistID) {
                    setSelectedItemID(std::nullopt);
                    showPlaylist(*playlistID);
                } else {
                    setSelectedItemID(itemID);
                    requestScroll(itemID);
                }
            });
    connect(repairRun_.get(), &RepairRun::itemStarted, this, &AppModel::focusItem);
    connect(repairRun_.get(), &RepairRun::itemRepaired, this,
            [this](const QUuid& id, const LocalFile& avi, const LocalFile& movie,
                   std::optional<double> duration) {
                // Conversions are counted one at a time as the videos finish, and finishBatch()
                // flushes the pending count once the batch is over.
                analytics_->countConversion();
                playbackQueue_->enqueueRepairedOutput(id, avi, movie, duration);
            });
    connect(repairRun_.get(), &RepairRun::itemFailed, this,
            [this](const QUuid& id, const LocalFile& avi, const QString& error, bool incompatible) {
                // Entries still waiting for this video's movie will never get one, so they are
                // failed first. The selection goes only if it is on the failed row, and an empty
                // selection equals no id.
                playbackQueue_->failWaitingEntries(id);
                if (selectedItemID_ == id) setSelectedItemID(std::nullopt);
                banners_->reportError(avi.fileName(), error, incompatible);
            });
    connect(repairRun_.get(), &RepairRun::batchFinished, this, &AppModel::finishBatch);
    connect(fetchRows_.get(), &PrinterFetchRows::itemRepaired, this,
            [this](const QUuid& id, const LocalFile& avi, const LocalFile& movie,
                   std::optional<double> duration) {
                // An MP4 from the card plays as it is: nothing was converted.
                if (movie != avi) analytics_->countConversion();
                playbackQueue_->enqueueRepairedOutput(id, avi, movie, duration);
            });
    connect(printers_.get(), &Printers::printerFailed, this,
            [this](const QString&, const QString& message) {
                banners_->showBanner(BannerKind::error, message, 30);
            });
    // Share Video… follows the selected row; a change of another row cannot change its answer.
    connect(this, &AppModel::selectedItemIDChanged, this, &AppModel::updateCanShareSelection);
    connect(shareRun_.get(), &ShareRun::sharingChanged, this, &AppModel::updateCanShareSelection);
    connect(videos_.get(), &VideoList::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                const QList<RepairItem>& rows = videos_->items();
                // Only the changed rows are searched for the selected one, and the search ends
                // when it is found. The second bound keeps the index inside the list: for a change
                // of rows 2 to 5 in a list of four, rows 2 and 3 are looked at. Without a
                // selection no row matches and nothing is updated.
                for (qsizetype row = first.row(); row <= last.row() && row < rows.size(); ++row) {
                    if (rows[row].id != selectedItemID_) continue;
                    updateCanShareSelection();
                    return;
                }
            });
    // A row can leave the list while the selection still names it, and then no selection change is
    // announced. The answer is worked out again here, and a row that is not found cannot be
    // shared.
    connect(videos_.get(), &VideoList::rowsRemoved, this, &AppModel::updateCanShareSelection);
    connect(videos_.get(), &VideoList::modelReset, this, &AppModel::updateCanShareSelection);
    connect(shareRun_.get(), &ShareRun::finished, this,
            [this](const LocalFile&, const LocalFile& output) { finishShare(output); });
    connect(shareRun_.get(), &ShareRun::failed, this,
            [this](const LocalFile& source, const QString& message, bool cancelled) {
                // The mark on the shared row goes whether the share failed or was cancelled. Only
                // a failure is told to the user, since a cancel was their own doing.
                sharingItemID_.reset();
                emit sharingItemIDChanged();
                if (!cancelled) banners_->reportError(source.fileName(), message, false);
            });
}

ShareOptions AppModel::shareOptions() const {
    return loadShareOptions(settings_);
}

std::optional<SharePreview> AppModel::sharePreview(const ShareOptions& options) const {
    // There is no preview when the movie's facts could not be read as the sheet opened, or when
    // the options do not pass validation.
    if (!shareSourceFacts_ || !validShareOptions(options)) return std::nullopt;
    return previewShare(*shareSourceFacts_, options);
}

std::optional<AppModel::ShareOutputName> AppModel::shareOutputName() const {
    if (!shareSource_) return std::nullopt;
    const std::optional<LocalFile> folder = permissions_->outputFolder();
    // The chosen output folder is passed on when there is one, otherwise nothing. The first choice
    // is then built in the folder of the free path, so both names are for the same place. They
    // differ only when the first choice was already taken.
    const std::filesystem::path free = freeShareURL(
        shareSource_->native(), folder ? std::optional(folder->native()) : std::nullopt);
    const LocalFile first(free.parent_path() / shareNameFor(shareSource_->native()));
    return ShareOutputName{LocalFile(free).fileName(), first.fileName()};
}

void AppModel::setShowingShare(bool value) {
    if (showingShare_ == value) return;
    showingShare_ = value;
    // The source is dropped before the signal goes out, so a listener that reads shareSource() on
    // closing finds none. Whoever needs the movie after the sheet closes has to copy it first, as
    // makeShare() does. The facts read from the movie stay until the next sheet replaces them.
    if (!value) {
        shareSource_.reset();
        shareSourceItemID_.reset();
    }
    emit showingShareChanged();
}

void AppModel::openShareSheet(const LocalFile& movie, const QUuid& itemID) {
    banners_->dismissBanner();
    if (shareRun_->isSharing()) return; // one share at a time
    // The movie, its id and its facts are all in place before the sheet is announced, because the
    // window may ask for the preview and the file name as soon as it hears the signal.
    shareSource_ = movie;
    shareSourceItemID_ = itemID;
    // The sample table and one frame header: quick enough to read as the sheet opens.
    shareSourceFacts_ = readShareSourceFacts(movie.native());
    setShowingShare(true);
}

void AppModel::showShare(const QUuid& itemID) {
    const RepairItem* item = videos_->find(itemID);
    // Only the offer is checked before outputURL is dereferenced, so offerToShare() must never
    // offer a row that has no movie.
    if (!item || !shareOffer(*item).offered) return;
    openShareSheet(*item->outputURL, itemID);
}

void AppModel::showShareForEntry(const QUuid& playlistID, const QUuid& entryID) {
    // Only the stored entry counts, whatever the clicked row showed.
    const std::optional<LocalFile> movie = playlists_->savedOutputURL(playlistID, entryID);
    if (!movie) {
        banners_->reportError(tr("Playlist video"),
                              tr("The fixed MOV could not be found at its saved location."), false);
        return;
    }
    openShareSheet(*movie, entryID);
}

void AppModel::showShareForSelection() {
    if (selectedItemID_) showShare(*selectedItemID_);
}

ShareOffer AppModel::shareOffer(const RepairItem& row) const {
    return offerToShare(row, shareRun_->isSharing());
}

ShareOffer AppModel::shareOffer(const SavedPlaylistItem& entry) const {
    return offerToShare(entry, shareRun_->isSharing());
}

void AppModel::updateCanShareSelection() {
    // This asks for usable, which is stricter than merely offered, and speaks up only when the
    // answer changes. It can therefore be called freely from several signals, such as the steady
    // data changes of a repair in progress.
    const RepairItem* selected = selectedItemID_ ? videos_->find(*selectedItemID_) : nullptr;
    const bool canShare = selected && shareOffer(*selected).usable;
    if (canShareSelection_ == canShare) return;
    canShareSelection_ = canShare;
    emit canShareSelectionChanged();
}

void AppModel::makeShare(const ShareOptions& options) {
    banners_->dismissBanner();
    // Both values are copied before the sheet closes, because setShowingShare(false) resets them.
    const std::optional<LocalFile> source = shareSource_;
    const std::optional<QUuid> itemID = shareSourceItemID_;
    setShowingShare(false);
    if (!source || !validShareOptions(options)) return;
    // Valid choices are remembered even if the share then fails to start. The row is marked as
    // being shared only after start() has said yes, so a refused start leaves no mark behind.
    saveShareOptions(settings_, options);
    if (!shareRun_->start(*source, options, permissions_->outputFolder())) return;
    sharingItemID_ = itemID;
    emit sharingItemIDChanged();
}

void AppModel::cancelShare() {
    banners_->dismissBanner();
    // The id of the shared row is left alone here. The handlers for a failed or finished share
    // clear it.
    shareRun_->cancel();
}

void AppModel::finishShare(const LocalFile& output) {
    // A row keeps its MP4 at hand once the banner has gone.
    if (sharingItemID_) videos_->setSharedMovie(*sharingItemID_, output);
    // The id is cleared only after the row has been given its MP4, since it is what names that
    // row.
    sharingItemID_.reset();
    emit sharingItemIDChanged();
    //: %1 is the MP4's file name.
    banners_->showBanner(BannerKind::success, tr("Shared video saved as %1").arg(output.fileName()),
                         30);
    if (revealWhenFinished_) handoff_->revealInFileManager(output);
}

void AppModel::reportNothingCanOpen(const QUrl& url) {
    const bool folder = QFileInfo(url.toLocalFile()).isDir();
    // A movie the loop opened did not play: it fails and the loop ends, so no other follows.
    if (const std::optional<LocalFile> movie = LocalFile::fromUrl(url); movie && !folder)
        playbackQueue_->failOpenedMovie(*movie);
    banners_->showBanner(
        BannerKind::error,
        folder ? tr("No application is set to open folders. Install a file manager, or choose one "
                    "in your desktop's settings.")
               : tr("No application is set to open MOV files. Install a video player such as VLC, "
                    "or choose one in your desktop's settings."),
        30);
}

void AppModel::writeOption(const char* key, bool value) {
    settings_.setValue(QLatin1String(key), value);
}

void AppModel::setRevealWhenFinished(bool value) {
    // Unlike the setters of the sheets, the option setters do not return early on an unchanged
    // value. Choosing the same value again still stores it, announces it, dismisses the banner and
    // clears the selection.
    revealWhenFinished_ = value;
    writeOption(preference_keys::revealWhenFinished, value);
    emit revealWhenFinishedChanged();
    banners_->dismissBanner();
    clearSelection();
}

void AppModel::setAutoPlay(bool value) {
    // The playback queue reads this member through its callback, so the new value has to be in
    // place before afterAutoPlayChanged() starts or stops playback.
    autoPlay_ = value;
    writeOption(preference_keys::autoPlay, value);
    emit autoPlayChanged();
    afterAutoPlayChanged();
}

void AppModel::setAutoConvert(bool value) {
    autoConvert_ = value;
    writeOption(preference_keys::autoConvert, value);
    emit autoConvertChanged();
    afterAutoConvertChanged();
}

void AppModel::setShowingAddPrinter(bool value) {
    // An unchanged value emits nothing. A window that answers the signal by writing the same value
    // back therefore cannot set off a loop. The other sheet setters keep the same rule.
    if (showingAddPrinter_ == value) return;
    showingAddPrinter_ = value;
    emit showingAddPrinterChanged();
}

void AppModel::setShowingPrinterOptions(bool value) {
    if (showingPrinterOptions_ == value) return;
    showingPrinterOptions_ = value;
    emit showingPrinterOptionsChanged();
}

void AppModel::showAddPrinter() {
    setShowingAddPrinter(true);
}

void AppModel::showPrinterOptions() {
    setShowingPrinterOptions(true);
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
    // Clearing and then selecting the same row is two changes, not none. When activateItem() is
    // called for the selected row, the selection goes from that row to nothing and back, with a
    // signal for each step, and listeners such as updateCanShareSelection() run twice.
    if (selectedItemID_ == id) return;
    selectedItemID_ = id;
    emit selectedItemIDChanged();
}

void AppModel::requestScroll(const QUuid& itemID) {
    // Each request gets a fresh id, so two requests in a row for the same video still differ and
    // the second one scrolls again.
    scrollRequest_ = ScrollRequest{QUuid::createUuid(), itemID};
    emit scrollRequestChanged();
}

void AppModel::afterAutoPlayChanged() {
    banners_->dismissBanner();
    clearSelection();
    if (autoPlay_)
        playbackQueue_->startPlaybackIfNeeded();
    else
        playbackQueue_->stopPlayback();
}

// Switching the option off does not stop a batch that is running. A start already scheduled does
// nothing, because it reads the option again when its turn comes.
void AppModel::afterAutoConvertChanged() {
    banners_->dismissBanner();
    clearSelection();
    // Turning Auto convert on asks for the automatic start, a cancelled batch's hold included.
    if (autoConvert_) {
        automaticStartHeld_ = false;
        scheduleAutomaticStart();
    }
}

void AppModel::startRepairBatch() {
    banners_->dismissBanner();
    clearSelection();
    automaticStartHeld_ = false;
    // Failed videos are taken in again only because the user asked. The automatic start passes
    // false, so a video that keeps failing is not retried after every batch.
    startRepairs(true);
}

void AppModel::showHelp() {
    banners_->dismissBanner();
    // The topic is cleared before the sheet shows, so help opens on its overview and not on the
    // topic last read.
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

void AppModel::checkForUpdatesNow() {
    updates_->checkForUpdatesNow();
}

void AppModel::performBannerAction() {
    banners_->performAction();
}

void AppModel::startRepairs(bool retryFailed) {
    repairRun_->startRepairs(retryFailed);
}

void AppModel::cancelFetch(const QUuid& itemID) {
    fetchRows_->cancel(itemID);
}

bool AppModel::isFetching(const QUuid& itemID) const {
    return fetchRows_->fetchingPrinter(itemID).has_value();
}

void AppModel::cancelRepairs() {
    banners_->dismissBanner();
    clearSelection();
    // Without a running batch the hold must not be set, or a stray cancel would keep Auto convert
    // from starting later. It is set before the run is told to cancel, because finishBatch() reads
    // it to tell a cancelled batch from a completed one.
    if (!isProcessing()) return;
    automaticStartHeld_ = true;
    repairRun_->cancelRepairs();
}

void AppModel::scheduleAutomaticStart() {
    // The model may be gone when the callback runs, hence the guarded pointer. Conditions are
    // tested then and not now, so scheduling more than once does no harm: once a batch runs, a
    // later callback finds it processing and leaves it alone.
    QPointer<AppModel> model(this);
    // One turn of the event loop first, so the caller's own work and view updates finish.
    services_.scheduler->scheduleAfter(std::chrono::nanoseconds::zero(), [model] {
        if (model && model->autoConvert_ && !model->automaticStartHeld_ && !model->isProcessing() &&
            model->videos_->queuedCount() > 0)
            model->startRepairs(false);
    });
}

void AppModel::focusItem(const QUuid& itemID) {
    if (const std::optional<QUuid> playlistID = playbackQueue_->unfinishedPlaylistOf(itemID)) {
        setSelectedItemID(std::nullopt);
        showPlaylist(*playlistID);
        return;
    }
    setSelectedItemID(itemID);
    requestScroll(itemID);
}

void AppModel::finishBatch(const QList<LocalFile>& finishedOutputs) {
    analytics_->flushPendingConversions();
    // Only the last movie of the batch is revealed, so a long batch does not open the file manager
    // for each video.
    if (revealWhenFinished_ && !finishedOutputs.isEmpty())
        handoff_->revealInFileManager(finishedOutputs.back());
    if (automaticStartHeld_) {
        announceCancelledBatch();
        return;
    }
    // Picks up videos added while the batch ran. Their own scheduled start found the run busy and
    // did nothing, so without this line they would stay queued. Adding files also lifts the hold,
    // so a batch that was cancelled and then added to goes on from here.
    if (autoConvert_ && videos_->queuedCount() > 0) scheduleAutomaticStart();
}

void AppModel::announceCancelledBatch() {
    const int left = videos_->queuedCount();
    if (left == 0) {
        // Nothing is held back: the cancelled file was the batch's last.
        automaticStartHeld_ = false;
        return;
    }
    // If a batch of five is cancelled during the second video, that one still finishes and the
    // banner speaks of three left. The hold stays on until files are added, a batch is started by
    // hand or Auto convert is switched on.
    banners_->showBanner(BannerKind::success,
                         tr("Repair cancelled. %n video(s) left to repair.", nullptr, left),
                         kCancelledBannerSeconds);
}

void AppModel::chooseFiles() {
    banners_->dismissBanner();
    // A closed panel gives no value, and addFiles() is then not called at all. Calling it with an
    // empty list would still lift the hold of a cancelled batch.
    if (const std::optional<QList<QUrl>> chosen = intake_->chooseFiles()) addFiles(*chosen);
}

void AppModel::chooseFolder() {
    banners_->dismissBanner();
    if (const std::optional<QList<QUrl>> chosen = intake_->chooseFolder()) addFiles(*chosen);
}

void AppModel::addFiles(const QList<QUrl>& urls) {
    QList<LocalFile> files;
    QStringList notLocal;
    for (const QUrl& url : urls) {
        if (const std::optional<LocalFile> file = LocalFile::fromUrl(url))
            files.append(*file);
        else
            notLocal.append(url.toDisplayString()); // without a password it may carry
    }
    // Local files and refused addresses go on together, so one drop stays one batch even when it
    // mixes both or holds no local file.
    addFiles(files, notLocal);
}

void AppModel::addFiles(const QList<LocalFile>& files, const QStringList& notLocal) {
    banners_->dismissBanner();
    clearSelection();
    automaticStartHeld_ = false;
    const FileIntake::Outcome outcome =
        intake_->takeIn(files, {autoPlay_, revealWhenFinished_}, notLocal);
    // When the files became a playlist, no row is selected. The first id can also be missing, so
    // it is tested before use.
    if (!outcome.madePlaylist && outcome.firstItemID) {
        setSelectedItemID(outcome.firstItemID);
        requestScroll(*outcome.firstItemID);
    }
    if (!outcome.waitingForFolder.isEmpty())
        reportUnwritableFolders(outcome.unwritableFolders, outcome.waitingForFolder);
    // A new batch with Auto play on asks for playing again, after a pause too.
    if (autoPlay_) {
        // Playback is resumed after the intake has taken the files, so the new videos are already
        // known when the queue looks for something to play.
        playbackQueue_->resumePlayback();
        playbackQueue_->startPlaybackIfNeeded();
    }
    if (autoConvert_) scheduleAutomaticStart();
}

void AppModel::reportUnwritableFolders(const QList<LocalFile>& folders,
                                       const QList<LocalFile>& avis) {
    //: Stands for the file name in an error message when several folders are meant.
    const QString name = folders.size() == 1
                             ? folders.front().fileName()
                             : tr("%n folders", nullptr, static_cast<int>(folders.size()));
    // The text has no place for the number. The count is passed so that a translation can choose
    // between its singular and plural forms.
    const QString detail =
        tr("Reelmend cannot write in this folder, so the repaired MOV files cannot be saved beside "
           "the AVIs. Choose another folder for them.",
           "the folder or folders named in the message", static_cast<int>(folders.size()));
    // The action runs when the user presses the button, long after this call has returned, so it
    // keeps its own copy of the list. Once a folder is chosen the same AVIs are added again as a
    // new batch, and a cancelled panel changes nothing.
    banners_->reportError(name, detail, false,
                          BannerAction{tr("Choose Another Folder…"), [this, avis] {
                                           if (chooseOutputFolder()) addFiles(avis);
                                       }});
}

bool AppModel::chooseOutputFolder() {
    banners_->dismissBanner();
    clearSelection();
    return permissions_->chooseOutputFolder();
}

bool AppModel::chooseFetchFolder() {
    banners_->dismissBanner();
    if (!services_.dialogs) return false;
    const std::optional<QList<QUrl>> answer =
        services_.dialogs->runOpenPanel(OpenPanelOptions::chooseFolderToWriteIn(
            tr("Choose where fetched timelapses will be saved"), tr("Choose Folder"),
            QUrl::fromLocalFile(printers_->fetchFolder())));
    // A cancelled panel and an empty answer are treated alike, and the test also protects front(),
    // which must not be called on an empty list.
    if (!answer || answer->isEmpty()) return false;
    // The panel offers local folders only; anything else is no choice.
    const std::optional<LocalFile> chosen = LocalFile::fromUrl(answer->front());
    if (!chosen) return false;
    // The current options are read, one field is changed and the whole set is written back, so the
    // other printer options keep their values.
    PrinterOptions options = printers_->options();
    options.fetchFolder = chosen->path();
    printers_->setOptions(options);
    return true;
}

void AppModel::useOriginalFolders() {
    banners_->dismissBanner();
    clearSelection();
    if (isProcessing()) return;
    // Movies go beside their AVIs only where they can be written.
    WritableFolderCheck folders(*permissions_);
    bool waiting = false;
    // The loop does not stop at the first hit, so the check has been asked about every row before
    // its folders are named in the message. Finished rows do not block the change, as their movies
    // are already made.
    for (const RepairItem& item : items())
        if (!folders.canWriteBeside(item.inputURL) && !item.state.isFinished()) waiting = true;
    if (waiting) {
        reportUnwritableFolders(folders.unwritableFolders(), {});
        return;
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
    // The finished rows have already left the list when the queue hears which ones went, since the
    // argument is evaluated before the call.
    playbackQueue_->afterItemsCleared(videos_->removeFinished());
}

void AppModel::clearAll() {
    banners_->dismissBanner();
    clearSelection();
    if (isProcessing()) return;
    videos_->replaceAll({});
    playbackQueue_->stopPlayback();
}

void AppModel::selectItem(const QUuid& itemID) {
    // An id that is no longer in the list leaves the present selection as it is.
    if (videos_->find(itemID)) setSelectedItemID(itemID);
}

void AppModel::activateItem(const QUuid& itemID) {
    banners_->dismissBanner();
    clearSelection();
    const RepairItem* item = videos_->find(itemID);
    if (!item) return;
    setSelectedItemID(itemID);
    // A row without a finished movie is only selected. For a finished one, the queue is paused
    // before the movie opens, and resumePlaylist() lets it go on.
    if (item->state.isFinished() && item->outputURL) {
        playbackQueue_->pausePlayback(); // nothing opens over the user's own choice
        handoff_->openInDefaultPlayer(*item->outputURL);
    }
}

void AppModel::revealItem(const QUuid& itemID) {
    banners_->dismissBanner();
    clearSelection();
    const RepairItem* item = videos_->find(itemID);
    if (!item) return;
    setSelectedItemID(itemID);
    if (item->outputURL) handoff_->revealInFileManager(*item->outputURL);
}

void AppModel::revealFile(const LocalFile& file) {
    banners_->dismissBanner();
    handoff_->revealInFileManager(file);
}

void AppModel::openSharedMovie(const QUuid& itemID) {
    banners_->dismissBanner();
    const RepairItem* item = videos_->find(itemID);
    // A row has a shared movie only after finishShare() has stored one, so before that this does
    // nothing beyond dismissing the banner.
    if (item && item->sharedMovie) handoff_->openInDefaultPlayer(*item->sharedMovie);
}

void AppModel::revealSharedMovie(const QUuid& itemID) {
    banners_->dismissBanner();
    const RepairItem* item = videos_->find(itemID);
    if (item && item->sharedMovie) handoff_->revealInFileManager(*item->sharedMovie);
}

// The user's wish is noted before the toggle, while expandedPlaylistID() still tells the state
// before the click. If the card was open, this click shuts it, its id is remembered, and
// showPlaylist() then leaves it shut.
void AppModel::togglePlaylistExpansion(const QUuid& playlistID) {
    banners_->dismissBanner();
    // A card the user shut stays shut while its videos play; opening it again lifts that.
    if (playlists_->expandedPlaylistID() == playlistID)
        collapsedByUser_.insert(playlistID);
    else
        collapsedByUser_.remove(playlistID);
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
    const std::optional<LocalFile> movie = playlists_->savedOutputURL(playlistID, itemID);
    if (!movie) {
        banners_->reportError(tr("Playlist video"),
                              tr("The fixed MOV could not be found at its saved location."), false);
        return;
    }
    // Playing a video from a card overrides an earlier wish to keep that card shut, so the mark is
    // removed and the card opens. From then on showPlaylist() may open it again too.
    collapsedByUser_.remove(playlistID);
    playlists_->setExpandedPlaylistID(playlistID);
    playbackQueue_->pausePlayback(); // nothing opens over the user's own choice
    handoff_->openInDefaultPlayer(*movie);
}

void AppModel::showPlaylist(const QUuid& playlistID) {
    if (!collapsedByUser_.contains(playlistID)) playlists_->setExpandedPlaylistID(playlistID);
}

void AppModel::stopPlaylist() {
    banners_->dismissBanner();
    playbackQueue_->endLoop();
}

void AppModel::skipPlaylistEntry() {
    banners_->dismissBanner();
    playbackQueue_->skipCurrent();
}

void AppModel::resumePlaylist() {
    banners_->dismissBanner();
    playbackQueue_->resumePlayback();
}

void AppModel::openWebPage(const QUrl& url) {
    // A link's address may come from a config file: never a local file or a program.
    if (!isOpenableWebAddress(url)) return;
    services_.desktop->open(url);
}

} // namespace reelmend
