// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/folder_permissions.h"
#include "help/help_topic.h"
#include "model/banner_message.h"
#include "model/banners.h"
#include "model/earlier_movies.h"
#include "model/existing_output_lookup.h"
#include "model/file_intake.h"
#include "model/movie_details_reader.h"
#include "model/playlist_entry_frames.h"
#include "model/printer_fetch_rows.h"
#include "model/printers.h"
#include "model/repair_run.h"
#include "model/share_offer.h"
#include "model/share_run.h"
#include "model/video_list.h"
#include "platform/optional_metatypes.h"
#include "platform/services.h"
#include "playback/desktop_handoff.h"
#include "playback/playback_queue.h"
#include "playback/saved_playlists.h"
#include "share/share_preview.h"
#include "web/analytics_client.h"
#include "web/update_checker.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QSettings;

Q_DECLARE_METATYPE(std::optional<reelmend::ScrollRequest>)
Q_DECLARE_METATYPE(std::optional<reelmend::HelpTopic>)

namespace reelmend {

// The application's one model object, the façade the window talks to. It owns the parts (the
// video list, banners, folder permissions, the intake, the repair run, the playback queue,
// saved playlists, the update checker and the analytics client), wires them together and
// exposes them, and holds what belongs to the window as a whole: the options, the selection,
// the sheets. Each user action is one operation here. It lives on the main thread for the
// whole run.
class AppModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool revealWhenFinished READ revealWhenFinished WRITE setRevealWhenFinished NOTIFY
                   revealWhenFinishedChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(bool autoConvert READ autoConvert WRITE setAutoConvert NOTIFY autoConvertChanged)
    Q_PROPERTY(bool showingAbout READ showingAbout WRITE setShowingAbout NOTIFY showingAboutChanged)
    Q_PROPERTY(bool showingHelp READ showingHelp WRITE setShowingHelp NOTIFY showingHelpChanged)
    Q_PROPERTY(bool showingShare READ showingShare WRITE setShowingShare NOTIFY showingShareChanged)
    Q_PROPERTY(bool showingAddPrinter READ showingAddPrinter WRITE setShowingAddPrinter NOTIFY
                   showingAddPrinterChanged)
    Q_PROPERTY(bool showingPrinterOptions READ showingPrinterOptions WRITE setShowingPrinterOptions
                   NOTIFY showingPrinterOptionsChanged)
    Q_PROPERTY(std::optional<reelmend::HelpTopic> helpTopic READ helpTopic NOTIFY helpTopicChanged)
    Q_PROPERTY(std::optional<reelmend::ScrollRequest> scrollRequest READ scrollRequest NOTIFY
                   scrollRequestChanged)
    Q_PROPERTY(std::optional<QUuid> selectedItemID READ selectedItemID NOTIFY selectedItemIDChanged)
    Q_PROPERTY(bool canShareSelection READ canShareSelection NOTIFY canShareSelectionChanged)

public:
    // Reads the options and every part's stored state from settings, which must outlive the
    // model. Starts no background work.
    AppModel(QSettings& settings, Services services, QObject* parent = nullptr);
    // Stops the background work, as shutdown() does.
    ~AppModel() override;

    // The long-lived jobs while the window is up: the update check every hour (reaching the
    // network at most once a day) and the analytics loop every six hours.
    void start();
    void shutdown();

    // The parts.
    VideoList& videos() { return *videos_; }
    const VideoList& videos() const { return *videos_; }
    Banners& banners() { return *banners_; }
    const Banners& banners() const { return *banners_; }
    FolderPermissions& folderPermissions() { return *permissions_; }
    const FolderPermissions& folderPermissions() const { return *permissions_; }
    ExistingOutputLookup& outputLookup() { return *lookup_; }
    RepairRun& repairRun() { return *repairRun_; }
    const RepairRun& repairRun() const { return *repairRun_; }
    PlaybackQueue& playbackQueue() { return *playbackQueue_; }
    const PlaybackQueue& playbackQueue() const { return *playbackQueue_; }
    SavedPlaylists& playlists() { return *playlists_; }
    const SavedPlaylists& playlists() const { return *playlists_; }
    PlaylistEntryFrames& playlistEntryFrames() { return *playlistEntryFrames_; }
    ShareRun& shareRun() { return *shareRun_; }
    const ShareRun& shareRun() const { return *shareRun_; }
    Printers& printers() { return *printers_; }
    const Printers& printers() const { return *printers_; }
    // Whether printers' access codes outlive this run: false without a secret store.
    bool canKeepSecrets() const { return services_.secrets && services_.secrets->isPersistent(); }
    UpdateChecker& updates() { return *updates_; }
    const UpdateChecker& updates() const { return *updates_; }
    AnalyticsClient& analytics() { return *analytics_; }
    const AppConfig& config() const { return services_.config; }

    // Shortcuts to what the window reads most.
    const QList<RepairItem>& items() const { return videos_->items(); }
    bool isProcessing() const { return repairRun_->isProcessing(); }
    QString statusLine() const { return videos_->statusLine(isProcessing(), automaticStartHeld_); }
    // A cancelled batch holds the automatic start until the user adds files or starts a batch.
    bool automaticStartHeld() const { return automaticStartHeld_; }

    // The window's own state.
    bool revealWhenFinished() const { return revealWhenFinished_; }
    bool autoPlay() const { return autoPlay_; }
    bool autoConvert() const { return autoConvert_; }
    bool showingAbout() const { return showingAbout_; }
    bool showingHelp() const { return showingHelp_; }
    bool showingShare() const { return showingShare_; }
    bool showingAddPrinter() const { return showingAddPrinter_; }
    bool showingPrinterOptions() const { return showingPrinterOptions_; }
    // The movie the share sheet is about, while it shows.
    const std::optional<LocalFile>& shareSource() const { return shareSource_; }
    // The row or playlist entry whose movie is being shared, while a share runs.
    const std::optional<QUuid>& sharingItemID() const { return sharingItemID_; }
    // Whether Share… is offered for a row or a playlist entry, and usable now.
    ShareOffer shareOffer(const RepairItem& row) const;
    ShareOffer shareOffer(const SavedPlaylistItem& entry) const;
    // File ▸ "Share Video…": the selected row's share offer is usable. Announced when the answer
    // changes, not with every change of the row (a repair's progress).
    bool canShareSelection() const { return canShareSelection_; }
    // The share sheet's choices, as last made.
    ShareOptions shareOptions() const;
    // What the sheet's choices would make of its movie, when the movie could be read.
    std::optional<SharePreview> sharePreview(const ShareOptions& options) const;
    // The MP4 the share would write now, and the name it would have had were it free.
    struct ShareOutputName {
        QString fileName;
        QString firstChoice;
    };
    std::optional<ShareOutputName> shareOutputName() const;
    const std::optional<HelpTopic>& helpTopic() const { return helpTopic_; }
    const std::optional<ScrollRequest>& scrollRequest() const { return scrollRequest_; }
    const std::optional<QUuid>& selectedItemID() const { return selectedItemID_; }

    // The options: each is stored at once, changed or not, announced, and followed by what
    // it sets off (the message goes, the selection is cleared, playback or the automatic
    // start follows the new value).
    void setRevealWhenFinished(bool value);
    void setAutoPlay(bool value);
    void setAutoConvert(bool value);
    // A sheet closed by the window.
    void setShowingAbout(bool value);
    void setShowingHelp(bool value);
    void setShowingShare(bool value);
    void setShowingAddPrinter(bool value);
    void setShowingPrinterOptions(bool value);

    // User actions, one operation each.
    // "Start Repair": the queued and the failed videos.
    void startRepairBatch();
    // The Help button: the help sheet on its overview.
    void showHelp();
    // A topic picked in help search: the help sheet on that topic.
    void showHelpTopic(std::optional<HelpTopic> topic);
    void showAbout();
    // File ▸ "Add Printer…" and the Printers section's button: the Add Printer sheet.
    void showAddPrinter();
    // The Printers section's "Options…": the sheet of the fetch options.
    void showPrinterOptions();
    // "Check for Updates…" in the menu and "Check Now" in About.
    void checkForUpdatesNow();
    void chooseFiles();
    // File ▸ "Add Folder…": the AVIs in the chosen folder, as for a dropped folder.
    void chooseFolder();
    // One batch: the files (and folders) of one user action, a drop, a panel or one launch.
    // notLocal holds what the action named that is no file on this computer (an address, as
    // shown to the user): it is refused by name.
    void addFiles(const QList<LocalFile>& files, const QStringList& notLocal = {});
    // The same for files named by URLs, as a drop or a panel names them; a URL that is not a
    // local file is refused by name.
    void addFiles(const QList<QUrl>& urls);
    bool chooseOutputFolder();
    // The printer options' "Choose…": a folder panel; the chosen folder becomes the one fetched
    // timelapses go to. False when nothing was chosen.
    bool chooseFetchFolder();
    void useOriginalFolders();
    void removeItem(const QUuid& itemID);
    void clearRepaired();
    void clearAll();
    // A click on a row: selected, as in any list; a double click or its play button activates.
    void selectItem(const QUuid& itemID);
    void activateItem(const QUuid& itemID);
    void revealItem(const QUuid& itemID);
    // A file the window names without a row, such as a timelapse fetched from a printer before.
    void revealFile(const LocalFile& file);
    // The MP4 last shared from a row.
    void openSharedMovie(const QUuid& itemID);
    void revealSharedMovie(const QUuid& itemID);
    void togglePlaylistExpansion(const QUuid& playlistID);
    void clearPlaylists();
    void playPlaylistItem(const QUuid& playlistID, const QUuid& itemID);
    // The playing playlist's card: Stop ends the loop (unplayed entries stay as they are), Skip
    // opens the next video now, Resume goes on after the user played a video themselves.
    void stopPlaylist();
    void skipPlaylistEntry();
    void resumePlaylist();
    // A link of the About or Help sheet; the desktop opens only https pages.
    void openWebPage(const QUrl& url);
    // The "Cancel" button: the file being repaired finishes, the rest of the batch stays queued
    // and Auto convert does not start it again until the user adds files or presses Start Repair.
    void cancelRepairs();
    // Cancel on a row being fetched from a printer: that printer's fetches stop, and the rows
    // not fetched yet leave the list.
    void cancelFetch(const QUuid& itemID);
    // Whether the row is being fetched from a printer (downloaded, then repaired by the fetch).
    bool isFetching(const QUuid& itemID) const;
    // The banner's button.
    void performBannerAction();
    // "Share…" of a finished row, of a playlist entry with a movie, or File ▸ "Share Video…"
    // for the selected row: the share sheet for its movie. Nothing while a share runs.
    void showShare(const QUuid& itemID);
    void showShareForEntry(const QUuid& playlistID, const QUuid& entryID);
    void showShareForSelection();
    // The sheet's "Make MP4": the choices are remembered and the share begins.
    void makeShare(const ShareOptions& options);
    void cancelShare();

signals:
    void revealWhenFinishedChanged();
    void autoPlayChanged();
    void autoConvertChanged();
    void showingAboutChanged();
    void showingHelpChanged();
    void showingShareChanged();
    void showingAddPrinterChanged();
    void showingPrinterOptionsChanged();
    void sharingItemIDChanged();
    void helpTopicChanged();
    void scrollRequestChanged();
    void selectedItemIDChanged();
    void canShareSelectionChanged();

private:
    friend class AppModelTestAccess;

    void setHelpTopic(std::optional<HelpTopic> topic);
    void setSelectedItemID(std::optional<QUuid> id);
    void clearSelection() { setSelectedItemID(std::nullopt); }
    // What follows a change of an option, once it is stored.
    void afterAutoPlayChanged();
    void afterAutoConvertChanged();
    // The batch, as the automatic start and "Start Repair" begin it.
    void startRepairs(bool retryFailed);
    // The loop shows its playlist's card open, unless the user shut that card.
    void showPlaylist(const QUuid& playlistID);
    // The banner after a cancelled batch, with how many videos it left queued.
    void announceCancelledBatch();
    // After one turn of the event loop, starts the queued videos if Auto convert is on.
    void scheduleAutomaticStart();
    void requestScroll(const QUuid& itemID);
    void writeOption(const char* key, bool value);
    void wireParts();
    // The run turns to a video: its playlist opens when one still plays it, else its row.
    void focusItem(const QUuid& itemID);
    void finishBatch(const QList<LocalFile>& finishedOutputs);
    // AVIs whose folders cannot take their movies: one message, and a way to choose a folder
    // that can.
    void reportUnwritableFolders(const QList<LocalFile>& folders, const QList<LocalFile>& avis);
    void openShareSheet(const LocalFile& movie, const QUuid& itemID);
    void updateCanShareSelection();
    void finishShare(const LocalFile& output);
    // The desktop found nothing to open a movie or a folder with.
    void reportNothingCanOpen(const QUrl& url);

    QSettings& settings_;
    Services services_;

    // Declared before the parts that use it, so it goes last.
    std::unique_ptr<QNetworkAccessManager> network_;
    std::unique_ptr<VideoList> videos_;
    std::unique_ptr<Banners> banners_;
    std::unique_ptr<FolderPermissions> permissions_;
    std::unique_ptr<ExistingOutputLookup> lookup_;
    std::unique_ptr<DesktopHandoff> handoff_;
    std::unique_ptr<SavedPlaylists> playlists_;
    std::unique_ptr<PlaybackQueue> playbackQueue_;
    std::unique_ptr<MovieDetailsReader> movieReader_;
    std::unique_ptr<EarlierMovies> earlierMovies_;
    std::unique_ptr<FileIntake> intake_;
    std::unique_ptr<PlaylistEntryFrames> playlistEntryFrames_;
    std::unique_ptr<UpdateChecker> updates_;
    std::unique_ptr<AnalyticsClient> analytics_;
    std::unique_ptr<RepairRun> repairRun_;
    std::unique_ptr<ShareRun> shareRun_;
    std::unique_ptr<Printers> printers_;
    std::unique_ptr<PrinterFetchRows> fetchRows_;

    bool revealWhenFinished_ = true;
    bool autoPlay_ = true;
    bool autoConvert_ = true;
    bool automaticStartHeld_ = false;
    static constexpr double kCancelledBannerSeconds = 4;
    bool showingAbout_ = false;
    bool showingAddPrinter_ = false;
    bool showingPrinterOptions_ = false;
    bool showingHelp_ = false;
    bool showingShare_ = false;
    std::optional<LocalFile> shareSource_;
    std::optional<ShareSourceFacts> shareSourceFacts_; // read as the sheet opens
    std::optional<QUuid> shareSourceItemID_;           // whose movie the sheet is about
    std::optional<QUuid> sharingItemID_;
    bool canShareSelection_ = false;
    std::optional<HelpTopic> helpTopic_;
    std::optional<ScrollRequest> scrollRequest_;
    std::optional<QUuid> selectedItemID_;
    QSet<QUuid> collapsedByUser_; // playlist cards the user shut
};

} // namespace reelmend
