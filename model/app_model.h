#pragma once

#include "access_playback/playback_queue_item.h"
#include "access_playback/saved_playlist.h"
#include "engine/timelapse_repairer.h"
#include "help/help_topic.h"
#include "model/banner_message.h"
#include "model/repair_item.h"
#include "platform/services.h"
#include "services/available_app_update.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkReply;
class QSettings;
class QThreadPool;

Q_DECLARE_METATYPE(std::optional<QUrl>)
Q_DECLARE_METATYPE(std::optional<QUuid>)
Q_DECLARE_METATYPE(std::optional<QDateTime>)
Q_DECLARE_METATYPE(std::optional<reelmend::BannerMessage>)
Q_DECLARE_METATYPE(std::optional<reelmend::ScrollRequest>)
Q_DECLARE_METATYPE(std::optional<reelmend::HelpTopic>)

namespace reelmend {

// The application's one model object. It lives on the main thread for the whole run: views
// observe its published properties and call its operations; nothing else changes its state.
// Settings are written to the preferences store the moment they change.
class AppModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QList<reelmend::RepairItem> items READ items NOTIFY itemsChanged)
    Q_PROPERTY(std::optional<QUrl> outputFolder READ outputFolder NOTIFY outputFolderChanged)
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)
    Q_PROPERTY(bool isDropTarget READ isDropTarget WRITE setIsDropTarget NOTIFY isDropTargetChanged)
    Q_PROPERTY(bool revealWhenFinished READ revealWhenFinished WRITE setRevealWhenFinished NOTIFY
                   revealWhenFinishedChanged)
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayValueChanged)
    Q_PROPERTY(
        bool autoConvert READ autoConvert WRITE setAutoConvert NOTIFY autoConvertValueChanged)
    Q_PROPERTY(bool showingAbout READ showingAbout WRITE setShowingAbout NOTIFY showingAboutChanged)
    Q_PROPERTY(bool showingHelp READ showingHelp WRITE setShowingHelp NOTIFY showingHelpChanged)
    Q_PROPERTY(std::optional<reelmend::HelpTopic> helpTopic READ helpTopic WRITE setHelpTopic NOTIFY
                   helpTopicChanged)
    Q_PROPERTY(std::optional<reelmend::BannerMessage> banner READ banner NOTIFY bannerChanged)
    Q_PROPERTY(std::optional<reelmend::ScrollRequest> scrollRequest READ scrollRequest NOTIFY
                   scrollRequestChanged)
    Q_PROPERTY(QList<reelmend::PlaybackQueueItem> playbackQueue READ playbackQueue NOTIFY
                   playbackQueueChanged)
    Q_PROPERTY(QList<reelmend::SavedPlaylist> savedPlaylists READ savedPlaylists NOTIFY
                   savedPlaylistsChanged)
    Q_PROPERTY(std::optional<QUuid> expandedPlaylistID READ expandedPlaylistID NOTIFY
                   expandedPlaylistIDChanged)
    Q_PROPERTY(std::optional<QUuid> selectedItemID READ selectedItemID NOTIFY selectedItemIDChanged)
    Q_PROPERTY(std::optional<QDateTime> lastUpdateCheckDate READ lastUpdateCheckDate NOTIFY
                   lastUpdateCheckDateChanged)
    Q_PROPERTY(QString updateCheckStatus READ updateCheckStatus NOTIFY updateCheckStatusChanged)
    Q_PROPERTY(
        bool isCheckingForUpdates READ isCheckingForUpdates NOTIFY isCheckingForUpdatesChanged)

public:
    // Reads the options, the installation identifier, the update status and the folder
    // permissions from defaults, which must outlive the model. Starts no background work.
    AppModel(QSettings& defaults, Services services, QObject* parent = nullptr);
    ~AppModel() override;

    // Published state.
    const QList<RepairItem>& items() const { return items_; }
    const std::optional<QUrl>& outputFolder() const { return outputFolder_; }
    bool isProcessing() const { return isProcessing_; }
    bool isDropTarget() const { return isDropTarget_; }
    bool revealWhenFinished() const { return revealWhenFinished_; }
    bool autoPlay() const { return autoPlay_; }
    bool autoConvert() const { return autoConvert_; }
    bool showingAbout() const { return showingAbout_; }
    bool showingHelp() const { return showingHelp_; }
    const std::optional<HelpTopic>& helpTopic() const { return helpTopic_; }
    const std::optional<BannerMessage>& banner() const { return banner_; }
    const std::optional<ScrollRequest>& scrollRequest() const { return scrollRequest_; }
    const QList<PlaybackQueueItem>& playbackQueue() const { return playbackQueue_; }
    const QList<SavedPlaylist>& savedPlaylists() const { return savedPlaylists_; }
    const std::optional<QUuid>& expandedPlaylistID() const { return expandedPlaylistID_; }
    const std::optional<QUuid>& selectedItemID() const { return selectedItemID_; }
    const std::optional<QDateTime>& lastUpdateCheckDate() const { return lastUpdateCheckDate_; }
    const QString& updateCheckStatus() const { return updateCheckStatus_; }
    bool isCheckingForUpdates() const { return isCheckingForUpdates_; }
    const std::optional<AvailableAppUpdate>& availableUpdate() const { return availableUpdate_; }

    // What the views write directly. Each option is stored at once, changed or not.
    void setIsDropTarget(bool value);
    void setRevealWhenFinished(bool value);
    void setAutoPlay(bool value);
    void setAutoConvert(bool value);
    void setShowingAbout(bool value);
    void setShowingHelp(bool value);
    void setHelpTopic(std::optional<HelpTopic> topic);
    // Most user actions start by dropping the row selection.
    void clearSelection() { setSelectedItemID(std::nullopt); }

    const QString& analyticsInstallID() const { return analyticsInstallID_; }
    const TimelapseRepairer& repairer() const { return repairer_; }

    // Banners and messages.
    void showBanner(BannerKind kind, const QString& text, double seconds);
    void dismissBanner();
    // Tells the user that a file cannot be handled, in one of three wordings in turn.
    void reportError(const QString& fileName, const QString& detail, bool incompatible);
    qint64 errorMessageSequence() const { return errorMessageSequence_; }

    // The video list.
    QString statusLine() const;
    int pendingRepairCount() const;
    int queuedCount() const;
    bool hasRepairedItems() const;
    void removeItem(const RepairItem& item);
    void clearRepaired();
    void clearAll();

    // Folder permissions and the output folder.
    static QMap<QString, QByteArray> loadFolderBookmarks(QSettings& defaults);
    void saveFolderBookmarks();
    const QMap<QString, QByteArray>& folderBookmarks() const { return folderBookmarks_; }
    std::optional<QUrl> bookmarkedFolderURL(const QUrl& folder);
    // The URL on which access was started, to be stopped once; nothing when none could be.
    std::optional<QUrl> beginFolderAccess(const QUrl& folder);
    template <typename Body> auto withFolderAccess(const QUrl& folder, Body&& body) {
        const std::optional<QUrl> access = beginFolderAccess(folder);
        struct Stop {
            AppModel* model;
            const std::optional<QUrl>& access;
            ~Stop() {
                if (access) model->stopFolderAccess(*access);
            }
        } stop{this, access};
        return body();
    }
    void stopFolderAccess(const QUrl& folder);
    bool requestFolderAccess(const QUrl& fileURL);
    bool chooseOutputFolder();
    void useOriginalFolders();
    QString outputFolderDescription() const;

    // Taking files in.
    void chooseFiles();
    void addFiles(const QList<QUrl>& urls);

    // The repair run.
    void startRepairs(bool retryFailed);
    // The "Cancel" button: the file being repaired finishes, the rest of the batch is left.
    void cancelRepairs();
    // Follow-up of a change of the Auto convert option (the option itself is already stored).
    void autoConvertChanged();
    void scheduleAutomaticStart();
    void focusItem(const QUuid& itemID);
    void setProgress(double fraction, const QUuid& itemID);

    // Automatic play.
    void startPlaybackIfNeeded();
    void stopPlayback();
    // Follow-up of a change of the Auto play option (the option itself is already stored).
    void autoPlayChanged();
    void enqueueRepairedOutput(const QUuid& sourceItemID, const QUrl& inputURL,
                               const QUrl& outputURL, std::optional<double> duration);
    void failWaitingEntries(const QUuid& sourceItemID);
    void setQueueEntryState(qsizetype index, PlaybackQueueState state);
    void openInDefaultPlayer(const QUrl& movie);
    void revealInFinder(const QUrl& movie);
    std::optional<double> videoDuration(const QUrl& movie);
    // videoDuration with the movie's folder opened around the read.
    std::optional<double> videoDurationInFolder(const QUrl& movie);
    void activateItem(const RepairItem& item);
    void revealItem(const RepairItem& item);

    // Saved playlists.
    static QList<SavedPlaylist> loadSavedPlaylists(QSettings& defaults);
    // Closes what the last run left unfinished; true when anything changed.
    static std::pair<QList<SavedPlaylist>, bool>
    closeInterruptedPlaylists(QList<SavedPlaylist> playlists, const QDateTime& now);
    void saveSavedPlaylists();
    void updateSavedPlaylistItem(const QUuid& playlistID, const QUuid& itemID,
                                 const std::optional<QUrl>& outputURL,
                                 std::optional<double> duration, PlaybackQueueState state);
    void completePlaylistIfFinished(const QUuid& playlistID);
    void togglePlaylistExpansion(const SavedPlaylist& playlist);
    void clearPlaylists();
    void playPlaylistItem(const SavedPlaylistItem& item, const SavedPlaylist& playlist);
    std::optional<QUrl> savedOutputURL(const SavedPlaylistItem& item);
    static QString playlistStatusText(const SavedPlaylist& playlist);
    bool hasFinishedPlaylists() const;

    // Updates: the once-a-day check of the maker's manifest, or a check the user asked for.
    void checkForUpdates(bool force, bool userInitiated);
    void openAvailableUpdate();
    void dismissAvailableUpdate();
    // The running version: the application's version, or "1.0.0" when it has none.
    static QString currentVersion();
    const AppConfig& config() const { return services_.config; }

    // Anonymous usage counts: a weekly check-in and the number of repaired videos.
    void startAnalytics();
    void stopAnalytics();
    void sendCheckinIfNeeded();
    void flushPendingConversions();

    // Earlier repairs of an AVI, found by the repair engine's naming.
    std::optional<QUrl>
    existingOutputURL(const QUrl& aviURL,
                      const std::optional<QUrl>& preferredFolder = std::nullopt);
    static std::optional<QUrl> newestExistingOutput(const QUrl& folder, const QString& baseName);

signals:
    void itemsChanged();
    void outputFolderChanged();
    void isProcessingChanged();
    void isDropTargetChanged();
    void revealWhenFinishedChanged();
    void autoPlayValueChanged();
    void autoConvertValueChanged();
    void showingAboutChanged();
    void showingHelpChanged();
    void helpTopicChanged();
    void bannerChanged();
    void scrollRequestChanged();
    void selectedItemIDChanged();
    void playbackQueueChanged();
    void savedPlaylistsChanged();
    void expandedPlaylistIDChanged();
    void lastUpdateCheckDateChanged();
    void updateCheckStatusChanged();
    void isCheckingForUpdatesChanged();
    void availableUpdateChanged();

private:
    friend class AppModelTestAccess;

    void setItems(QList<RepairItem> items);
    void setSelectedItemID(std::optional<QUuid> id);
    void setOutputFolder(std::optional<QUrl> folder);
    void setProcessing(bool processing);
    void setExpandedPlaylistID(std::optional<QUuid> id);
    void setSavedPlaylists(QList<SavedPlaylist> playlists);
    void setPlaybackQueue(QList<PlaybackQueueItem> queue);
    void requestScroll(const QUuid& itemID);
    void writeOption(const char* key, bool value);
    // Shows the item as repaired before, with that movie and its duration.
    void markAlreadyConverted(const QUuid& itemID, const QUrl& movie,
                              std::optional<double> duration);
    // Changes the item with that id, if it is still listed, and announces the change.
    bool updateItem(const QUuid& id, const std::function<void(RepairItem&)>& change);

    // Keep the playback queue in step with the video list.
    void playbackQueueAfterItemRemoved(const QUuid& itemID);
    void playbackQueueAfterItemsCleared(const QSet<QUuid>& itemIDs);

    // Folder access held open for a while after a file was handed to the desktop.
    void handToDesktop(const QUrl& movie, std::chrono::milliseconds release, bool reveal);
    void insertSavedPlaylist(SavedPlaylist playlist);

    // The playback loop: one pass per call, the next pass scheduled.
    void runPlaybackPass(std::uint64_t loop);

    // The repair run, a walk over the list that waits for the engine between positions.
    struct RepairBatch;
    void runRepairBatch(std::shared_ptr<RepairBatch> batch);
    void processNextPosition(std::shared_ptr<RepairBatch> batch);
    struct EngineOutcome;
    void finishRepairOfItem(std::shared_ptr<RepairBatch> batch, const EngineOutcome& outcome);
    void finishRepairBatch(std::shared_ptr<RepairBatch> batch);
    void countConversion();
    void waitForEngine();

    QNetworkAccessManager& network();
    void setUpdateCheckStatus(const QString& status, bool store);
    void finishUpdateCheck(QNetworkReply* reply, bool userInitiated);
    void runAnalyticsTurn();
    // A POST to the maker's analytics service; nothing without an address or a token.
    QNetworkReply* postAnalytics(const QString& path, const QByteArray& body);
    qint64 pendingConversions() const;

    QSettings& defaults_;
    Services services_;

    QList<RepairItem> items_;
    std::optional<QUrl> outputFolder_;
    bool isProcessing_ = false;
    bool isDropTarget_ = false;
    bool revealWhenFinished_ = true;
    bool autoPlay_ = true;
    bool autoConvert_ = true;
    bool showingAbout_ = false;
    bool showingHelp_ = false;
    std::optional<HelpTopic> helpTopic_;
    std::optional<BannerMessage> banner_;
    std::optional<ScrollRequest> scrollRequest_;
    QList<PlaybackQueueItem> playbackQueue_;
    QList<SavedPlaylist> savedPlaylists_;
    std::optional<QUuid> expandedPlaylistID_;
    std::optional<QUuid> selectedItemID_;
    std::optional<QDateTime> lastUpdateCheckDate_;
    QString updateCheckStatus_ = QStringLiteral("Not checked yet");
    bool isCheckingForUpdates_ = false;
    std::optional<AvailableAppUpdate> availableUpdate_;

    std::shared_ptr<RepairBatch> repairTask_;
    std::unique_ptr<QThreadPool> engineThreads_; // the engine never runs on the main thread
    std::optional<std::uint64_t> playbackTask_;  // the running loop's number
    std::optional<Scheduler::TimerId> playbackTimer_;
    std::uint64_t nextPlaybackLoop_ = 1;
    std::optional<Scheduler::TimerId> bannerTask_;
    std::unique_ptr<QNetworkAccessManager> network_;
    QPointer<QNetworkReply> updateCheckTask_;
    QPointer<QNetworkReply> analyticsCheckinTask_;
    QPointer<QNetworkReply> analyticsEventTask_;
    std::optional<Scheduler::TimerId> analyticsLoop_;
    // Raised when the model goes away, so that a repair still running stops and cleans up.
    std::shared_ptr<std::atomic<bool>> engineCancelled_ =
        std::make_shared<std::atomic<bool>>(false);
    QString analyticsInstallID_;
    qint64 errorMessageSequence_ = 0;
    QMap<QString, QByteArray> folderBookmarks_;
    TimelapseRepairer repairer_;
};

} // namespace reelmend
