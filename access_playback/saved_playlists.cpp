/*
 * Keeps the list of saved playlists, brings it up to date as the queue plays, and reopens movies
 * from it. The queue reports to updateSavedPlaylistItem, which changes the entry, lets
 * completePlaylistIfFinished close the playlist, and then stores the list. Edits are made on a
 * copy of savedPlaylists_ that is handed to setSavedPlaylists, so code that follows reads the new
 * list. Entries are found by id, since a caller's copy may be older than the list.
 */
#include "access_playback/saved_playlists_codec.h"
#include "model/app_model.h"
#include "model/file_urls.h"
#include "model/preference_keys.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace reelmend {
namespace {

// Anything at the path counts, as with the desktop's own existence test; links are followed.
bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

// Gives -1 when the id is not in the list, which callers must test before indexing.
qsizetype indexOfPlaylist(const QList<SavedPlaylist>& playlists, const QUuid& id) {
    for (qsizetype i = 0; i < playlists.size(); ++i)
        if (playlists[i].id == id) return i;
    return -1;
}

qsizetype indexOfItem(const QList<SavedPlaylistItem>& items, const QUuid& id) {
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].id == id) return i;
    return -1;
}

bool hasUnfinishedItem(const SavedPlaylist& playlist) {
    // A playlist without entries has nothing unfinished and so counts as done.
    return std::any_of(playlist.items.begin(), playlist.items.end(),
                       [](const SavedPlaylistItem& item) { return isUnfinished(item.state); });
}

} // namespace

QList<SavedPlaylist> AppModel::loadSavedPlaylists(QSettings& defaults) {
    const QVariant stored = defaults.value(QLatin1String(preference_keys::savedPlaylists));
    // A missing value has another type as well and gives an empty list.
    if (stored.typeId() != QMetaType::QByteArray) return {};
    // An unreadable list stays in the store until the next save replaces it.
    return decodeSavedPlaylists(stored.toByteArray()).value_or(QList<SavedPlaylist>{});
}

std::pair<QList<SavedPlaylist>, bool>
AppModel::closeInterruptedPlaylists(QList<SavedPlaylist> playlists, const QDateTime& now) {
    // The queue starts empty, so nothing the last run left unfinished can still play.
    bool changed = false;
    for (SavedPlaylist& playlist : playlists) {
        // Playlists already complete keep their own completion time. In one that is not, an entry
        // that was played stays played and a waiting one becomes failed. The flag returned tells
        // the caller whether anything differs from what was passed in.
        if (playlist.isComplete) continue;
        for (SavedPlaylistItem& item : playlist.items)
            if (isUnfinished(item.state)) item.state = PlaybackQueueState::failed;
        playlist.isComplete = true;
        playlist.completedAt = now;
        changed = true;
    }
    return {std::move(playlists), changed};
}

void AppModel::saveSavedPlaylists() {
    const QByteArray encoded = encodeSavedPlaylists(savedPlaylists_);
    if (encoded.isEmpty()) return; // the stored list stays as it was
    defaults_.setValue(QLatin1String(preference_keys::savedPlaylists), encoded);
}

void AppModel::insertSavedPlaylist(SavedPlaylist playlist) {
    // The id is copied first because the playlist is moved into the list before it is expanded.
    const QUuid id = playlist.id;
    QList<SavedPlaylist> playlists = savedPlaylists_;
    // The newest playlist goes to the front.
    playlists.prepend(std::move(playlist));
    setSavedPlaylists(std::move(playlists));
    setExpandedPlaylistID(id);
    saveSavedPlaylists();
}

void AppModel::updateSavedPlaylistItem(const QUuid& playlistID, const QUuid& itemID,
                                       const std::optional<QUrl>& outputURL,
                                       std::optional<double> duration, PlaybackQueueState state) {
    // The playlist or its entry may have been cleared while the queue still held the entry.
    QList<SavedPlaylist> playlists = savedPlaylists_;
    const qsizetype p = indexOfPlaylist(playlists, playlistID);
    if (p < 0) return;
    const qsizetype i = indexOfItem(playlists[p].items, itemID);
    if (i < 0) return;

    SavedPlaylistItem& item = playlists[p].items[i];
    // A movie replaces the path, bookmark and duration together, so an unknown duration clears the
    // old one. Without a movie, a duration is only ever added: with 90 stored and neither given,
    // 90 stays.
    if (outputURL) {
        const QString path = standardizedFileURL(*outputURL).toLocalFile();
        item.outputPath = path;
        // A bookmark that cannot be made is dropped with the old one; the path still finds it.
        item.outputBookmark = services_.folderAccess->makeToken(path);
        item.duration = duration;
    } else if (duration) {
        item.duration = duration;
    }
    item.state = state;
    // The list is set before the completion check, which reads savedPlaylists_, and stored after
    // it, so that one save covers both the entry and the completion.
    setSavedPlaylists(std::move(playlists));

    completePlaylistIfFinished(playlistID);
    saveSavedPlaylists();
}

void AppModel::completePlaylistIfFinished(const QUuid& playlistID) {
    const qsizetype p = indexOfPlaylist(savedPlaylists_, playlistID);
    // Returning for a complete playlist keeps its first completion time from being overwritten.
    if (p < 0 || savedPlaylists_[p].isComplete || hasUnfinishedItem(savedPlaylists_[p])) return;

    QList<SavedPlaylist> playlists = savedPlaylists_;
    playlists[p].isComplete = true;
    playlists[p].completedAt = services_.scheduler->now();
    // The change is not stored here; the caller has to save afterwards.
    setSavedPlaylists(std::move(playlists));
    // Another playlist that the user has expanded in the meantime stays open.
    if (expandedPlaylistID_ == playlistID) setExpandedPlaylistID(std::nullopt);
}

void AppModel::togglePlaylistExpansion(const SavedPlaylist& playlist) {
    dismissBanner();
    // Only one id is held, so expanding a playlist collapses the one that was open.
    if (expandedPlaylistID_ == playlist.id)
        setExpandedPlaylistID(std::nullopt);
    else
        setExpandedPlaylistID(playlist.id);
}

void AppModel::clearPlaylists() {
    dismissBanner();
    setSelectedItemID(std::nullopt);

    QList<SavedPlaylist> playlists = savedPlaylists_;
    // Playlists still queued or playing stay, as the queue may yet report to them.
    playlists.removeIf([](const SavedPlaylist& playlist) { return playlist.isComplete; });
    setSavedPlaylists(std::move(playlists));
    // This comes after the list is replaced, so the search fails exactly when the expanded
    // playlist was among those removed.
    if (expandedPlaylistID_ && indexOfPlaylist(savedPlaylists_, *expandedPlaylistID_) < 0)
        setExpandedPlaylistID(std::nullopt);
    saveSavedPlaylists();
}

void AppModel::playPlaylistItem(const SavedPlaylistItem& item, const SavedPlaylist& playlist) {
    dismissBanner();
    setSelectedItemID(std::nullopt);

    // The row that was clicked may be out of date; only the stored entry counts.
    std::optional<QUrl> movie;
    const qsizetype p = indexOfPlaylist(savedPlaylists_, playlist.id);
    if (p >= 0) {
        const qsizetype i = indexOfItem(savedPlaylists_[p].items, item.id);
        if (i >= 0) movie = savedOutputURL(savedPlaylists_[p].items[i]);
    }
    // A playlist that is gone, an entry that is gone and a file that cannot be found all end in
    // the same message.
    if (!movie) {
        reportError(QStringLiteral("Playlist video"),
                    QStringLiteral("The fixed MOV could not be found at its saved location."),
                    false);
        return;
    }
    setExpandedPlaylistID(playlist.id);
    // The movie goes straight to the desktop; the queue and the entry's state are left alone.
    openInDefaultPlayer(*movie);
}

std::optional<QUrl> AppModel::savedOutputURL(const SavedPlaylistItem& item) {
    // The bookmark follows a MOV that was moved; a stale one is still good enough to open it.
    if (item.outputBookmark)
        if (const std::optional<FolderAccess::Resolved> resolved =
                services_.folderAccess->resolveToken(*item.outputBookmark))
            if (fileExists(resolved->path)) return QUrl::fromLocalFile(resolved->path);
    // The saved path is the fallback when there is no bookmark, when it does not resolve, or when
    // nothing exists where it leads.
    if (item.outputPath && fileExists(*item.outputPath))
        return QUrl::fromLocalFile(*item.outputPath);
    return std::nullopt;
}

QString AppModel::playlistStatusText(const SavedPlaylist& playlist) {
    // Completion is tested first, so a complete playlist reads as finished whatever its entries
    // say. One entry playing among several waiting is enough for "Playing".
    if (playlist.isComplete) return QStringLiteral("Finished");
    const bool playing = std::any_of(
        playlist.items.begin(), playlist.items.end(),
        [](const SavedPlaylistItem& item) { return item.state == PlaybackQueueState::playing; });
    return playing ? QStringLiteral("Playing") : QStringLiteral("Queued");
}

bool AppModel::hasFinishedPlaylists() const {
    // True exactly when clearPlaylists would have something to remove.
    return std::any_of(savedPlaylists_.begin(), savedPlaylists_.end(),
                       [](const SavedPlaylist& playlist) { return playlist.isComplete; });
}

} // namespace reelmend
