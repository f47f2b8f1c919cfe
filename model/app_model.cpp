#include "model/app_model.h"

#include "model/preference_keys.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QThreadPool>

namespace reelmend {
namespace {

// A stored option, or true when the store has never held one.
bool optionFrom(const QSettings& defaults, const char* key) {
    return defaults.contains(QLatin1String(key)) ? defaults.value(QLatin1String(key)).toBool()
                                                 : true;
}

} // namespace

AppModel::AppModel(QSettings& defaults, Services services, QObject* parent)
    : QObject(parent)
    , defaults_(defaults)
    , services_(std::move(services)) {
    analyticsInstallID_ =
        defaults_.value(QLatin1String(preference_keys::analyticsInstallID)).toString();
    if (analyticsInstallID_.isEmpty()) {
        analyticsInstallID_ = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        defaults_.setValue(QLatin1String(preference_keys::analyticsInstallID), analyticsInstallID_);
    }

    revealWhenFinished_ = optionFrom(defaults_, preference_keys::revealWhenFinished);
    autoPlay_ = optionFrom(defaults_, preference_keys::autoPlay);
    autoConvert_ = optionFrom(defaults_, preference_keys::autoConvert);

    auto [playlists, closed] =
        closeInterruptedPlaylists(loadSavedPlaylists(defaults_), services_.scheduler->now());
    savedPlaylists_ = std::move(playlists);
    if (closed) saveSavedPlaylists();

    folderBookmarks_ = loadFolderBookmarks(defaults_);

    const QVariant lastCheck = defaults_.value(QLatin1String(preference_keys::lastUpdateCheck));
    if (lastCheck.typeId() == QMetaType::QDateTime && lastCheck.toDateTime().isValid())
        lastUpdateCheckDate_ = lastCheck.toDateTime();

    const QString status =
        defaults_.value(QLatin1String(preference_keys::lastUpdateStatus)).toString();
    if (!status.isEmpty())
        updateCheckStatus_ = status;
    else if (lastUpdateCheckDate_)
        updateCheckStatus_ = QStringLiteral("Previous check recorded");
}

AppModel::~AppModel() {
    if (bannerTask_) services_.scheduler->cancel(*bannerTask_);
    if (playbackTimer_) services_.scheduler->cancel(*playbackTimer_);
    // A repair still running stops before its next frame and removes its unfinished movie; the
    // worker is waited for, so nothing is left behind when the application quits.
    engineCancelled_->store(true);
    waitForEngine();
    // Requests still in flight end with the model, without calling back into it.
    stopAnalytics();
    for (QNetworkReply* reply :
         {updateCheckTask_.data(), analyticsCheckinTask_.data(), analyticsEventTask_.data()})
        if (reply) reply->disconnect(this);
    network_.reset();
}

void AppModel::writeOption(const char* key, bool value) {
    defaults_.setValue(QLatin1String(key), value);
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

void AppModel::setItems(QList<RepairItem> items) {
    if (items_ == items) return;
    items_ = std::move(items);
    emit itemsChanged();
}

void AppModel::setSelectedItemID(std::optional<QUuid> id) {
    if (selectedItemID_ == id) return;
    selectedItemID_ = id;
    emit selectedItemIDChanged();
}

void AppModel::setProcessing(bool processing) {
    if (isProcessing_ == processing) return;
    isProcessing_ = processing;
    emit isProcessingChanged();
}

void AppModel::setExpandedPlaylistID(std::optional<QUuid> id) {
    if (expandedPlaylistID_ == id) return;
    expandedPlaylistID_ = id;
    emit expandedPlaylistIDChanged();
}

void AppModel::setSavedPlaylists(QList<SavedPlaylist> playlists) {
    if (savedPlaylists_ == playlists) return;
    savedPlaylists_ = std::move(playlists);
    emit savedPlaylistsChanged();
}

void AppModel::setPlaybackQueue(QList<PlaybackQueueItem> queue) {
    if (playbackQueue_ == queue) return;
    playbackQueue_ = std::move(queue);
    emit playbackQueueChanged();
}

void AppModel::requestScroll(const QUuid& itemID) {
    scrollRequest_ = ScrollRequest{QUuid::createUuid(), itemID};
    emit scrollRequestChanged();
}

void AppModel::markAlreadyConverted(const QUuid& itemID, const QUrl& movie,
                                    std::optional<double> duration) {
    updateItem(itemID, [&](RepairItem& row) {
        row.state = RepairState::alreadyConverted();
        row.progress = 1;
        row.outputURL = movie;
        row.duration = duration;
    });
}

bool AppModel::updateItem(const QUuid& id, const std::function<void(RepairItem&)>& change) {
    for (RepairItem& item : items_) {
        if (item.id != id) continue;
        const RepairItem before = item;
        change(item);
        if (!(item == before)) emit itemsChanged();
        return true;
    }
    return false;
}

void AppModel::setOutputFolder(std::optional<QUrl> folder) {
    if (outputFolder_ == folder) return;
    outputFolder_ = std::move(folder);
    emit outputFolderChanged();
}

} // namespace reelmend
