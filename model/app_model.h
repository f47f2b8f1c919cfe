#pragma once

#include "engine/timelapse_repairer.h"
#include "model/banner_message.h"
#include "model/repair_item.h"
#include "platform/services.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <optional>

class QSettings;

Q_DECLARE_METATYPE(std::optional<QUrl>)
Q_DECLARE_METATYPE(std::optional<QUuid>)
Q_DECLARE_METATYPE(std::optional<QDateTime>)
Q_DECLARE_METATYPE(std::optional<reelmend::BannerMessage>)
Q_DECLARE_METATYPE(std::optional<reelmend::ScrollRequest>)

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
    Q_PROPERTY(bool autoPlay READ autoPlay WRITE setAutoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(bool autoConvert READ autoConvert WRITE setAutoConvert NOTIFY autoConvertChanged)
    Q_PROPERTY(bool showingAbout READ showingAbout WRITE setShowingAbout NOTIFY showingAboutChanged)
    Q_PROPERTY(bool showingHelp READ showingHelp WRITE setShowingHelp NOTIFY showingHelpChanged)
    Q_PROPERTY(std::optional<reelmend::BannerMessage> banner READ banner NOTIFY bannerChanged)
    Q_PROPERTY(std::optional<reelmend::ScrollRequest> scrollRequest READ scrollRequest NOTIFY
                   scrollRequestChanged)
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
    const std::optional<BannerMessage>& banner() const { return banner_; }
    const std::optional<ScrollRequest>& scrollRequest() const { return scrollRequest_; }
    const std::optional<QUuid>& selectedItemID() const { return selectedItemID_; }
    const std::optional<QDateTime>& lastUpdateCheckDate() const { return lastUpdateCheckDate_; }
    const QString& updateCheckStatus() const { return updateCheckStatus_; }
    bool isCheckingForUpdates() const { return isCheckingForUpdates_; }

    // What the views write directly. Each option is stored at once, changed or not.
    void setIsDropTarget(bool value);
    void setRevealWhenFinished(bool value);
    void setAutoPlay(bool value);
    void setAutoConvert(bool value);
    void setShowingAbout(bool value);
    void setShowingHelp(bool value);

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
    void autoPlayChanged();
    void autoConvertChanged();
    void showingAboutChanged();
    void showingHelpChanged();
    void bannerChanged();
    void scrollRequestChanged();
    void selectedItemIDChanged();
    void lastUpdateCheckDateChanged();
    void updateCheckStatusChanged();
    void isCheckingForUpdatesChanged();

private:
    friend class AppModelTestAccess;

    void setItems(QList<RepairItem> items);
    void setSelectedItemID(std::optional<QUuid> id);
    void setOutputFolder(std::optional<QUrl> folder);
    void writeOption(const char* key, bool value);

    // Keep the playback queue in step with the video list.
    void playbackQueueAfterItemRemoved(const QUuid& itemID);
    void playbackQueueAfterItemsCleared(const QSet<QUuid>& itemIDs);
    void stopPlayback();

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
    std::optional<BannerMessage> banner_;
    std::optional<ScrollRequest> scrollRequest_;
    std::optional<QUuid> selectedItemID_;
    std::optional<QDateTime> lastUpdateCheckDate_;
    QString updateCheckStatus_ = QStringLiteral("Not checked yet");
    bool isCheckingForUpdates_ = false;

    std::optional<Scheduler::TimerId> bannerTask_;
    QString analyticsInstallID_;
    qint64 errorMessageSequence_ = 0;
    QMap<QString, QByteArray> folderBookmarks_;
    TimelapseRepairer repairer_;
};

} // namespace reelmend
