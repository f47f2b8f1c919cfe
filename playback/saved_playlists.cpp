// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/saved_playlists.h"

#include "platform/preference_keys.h"
#include "playback/saved_playlists_codec.h"

#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <algorithm>

namespace reelmend {
namespace {

// Anything at the path counts, as with the desktop's own existence test; links are followed.
bool fileExists(const LocalFile& file) {
    return QFileInfo::exists(file.path());
}

// Answers -1 when no playlist has the id; callers test for that before they index.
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

// A playlist without items has nothing unfinished and so counts as finished.
bool hasUnfinishedItem(const SavedPlaylist& playlist) {
    return std::any_of(playlist.items.begin(), playlist.items.end(),
                       [](const SavedPlaylistItem& item) { return isUnfinished(item.state); });
}

} // namespace

SavedPlaylists::SavedPlaylists(QSettings& settings, std::shared_ptr<Scheduler> scheduler,
                               std::shared_ptr<FolderAccess> folderAccess, QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , scheduler_(std::move(scheduler))
    , folderAccess_(std::move(folderAccess))
    , entrySave_(scheduler_, kEntrySaveDelay, [this] { saveSavedPlaylists(); }) {
    auto [playlists, closed] =
        closeInterruptedPlaylists(loadSavedPlaylists(settings_), scheduler_->now());
    savedPlaylists_ = std::move(playlists);
    // Saved only when a playlist was closed. An unreadable list loads as empty and closes nothing,
    // so it is not overwritten here.
    if (closed) saveSavedPlaylists();
}

SavedPlaylists::~SavedPlaylists() {
    // Entry changes are saved with a delay; this writes those still pending while the list and the
    // settings can still be used.
    entrySave_.flush();
}

const SavedPlaylist* SavedPlaylists::find(const QUuid& playlistID) const {
    const qsizetype p = indexOfPlaylist(savedPlaylists_, playlistID);
    // Points into the list itself, so it must not be kept across a change to the playlists.
    return p < 0 ? nullptr : &savedPlaylists_[p];
}

void SavedPlaylists::setSavedPlaylists(QList<SavedPlaylist> playlists) {
    if (savedPlaylists_ == playlists) return;
    savedPlaylists_ = std::move(playlists);
    emit savedPlaylistsChanged();
}

// The index must be valid. A change to one playlist emits playlistChanged alone, not the signal
// for the whole list.
void SavedPlaylists::replacePlaylist(qsizetype index, SavedPlaylist playlist) {
    if (savedPlaylists_[index] == playlist) return;
    savedPlaylists_[index] = std::move(playlist);
    // The id is read from the list because the argument has been moved from.
    emit playlistChanged(savedPlaylists_[index].id);
}

void SavedPlaylists::setExpandedPlaylistID(std::optional<QUuid> id) {
    if (expandedPlaylistID_ == id) return;
    expandedPlaylistID_ = id;
    emit expandedPlaylistIDChanged();
}

QList<SavedPlaylist> SavedPlaylists::loadSavedPlaylists(QSettings& defaults) {
    const QVariant stored = defaults.value(QLatin1String(preference_keys::savedPlaylists));
    // A value of another type is taken as no list, rather than converted to bytes and decoded.
    if (stored.typeId() != QMetaType::QByteArray) return {};
    // An unreadable list stays in the store until the next save replaces it.
    return decodeSavedPlaylists(stored.toByteArray()).value_or(QList<SavedPlaylist>{});
}

std::pair<QList<SavedPlaylist>, bool>
SavedPlaylists::closeInterruptedPlaylists(QList<SavedPlaylist> playlists, const QDateTime& now) {
    // The queue starts empty, so nothing the last run left unfinished can still play.
    bool changed = false;
    for (SavedPlaylist& playlist : playlists) {
        // Playlists already complete keep their completion time. An open one with played and
        // waiting items ends as played and failed, completed now.
        if (playlist.isComplete) continue;
        for (SavedPlaylistItem& item : playlist.items)
            if (isUnfinished(item.state)) item.state = PlaybackQueueState::failed;
        playlist.isComplete = true;
        playlist.completedAt = now;
        changed = true;
    }
    return {std::move(playlists), changed};
}

void SavedPlaylists::saveSavedPlaylists() {
    const QByteArray encoded = encodeSavedPlaylists(savedPlaylists_);
    if (encoded.isEmpty()) return; // the stored list stays as it was
    settings_.setValue(QLatin1String(preference_keys::savedPlaylists), encoded);
}

void SavedPlaylists::insert(SavedPlaylist playlist) {
    // Taken before the playlist is moved into the list. The new playlist goes to the front,
    // becomes the expanded one and is saved at once.
    const QUuid id = playlist.id;
    QList<SavedPlaylist> playlists = savedPlaylists_;
    playlists.prepend(std::move(playlist));
    setSavedPlaylists(std::move(playlists));
    setExpandedPlaylistID(id);
    saveSavedPlaylists();
}

void SavedPlaylists::updateSavedPlaylistItem(const QUuid& playlistID, const QUuid& itemID,
                                             const std::optional<LocalFile>& outputURL,
                                             std::optional<double> duration,
                                             PlaybackQueueState state) {
    // The playlist or its entry may have been cleared while the queue still held the entry.
    const qsizetype p = indexOfPlaylist(savedPlaylists_, playlistID);
    if (p < 0) return;
    const qsizetype i = indexOfItem(savedPlaylists_[p].items, itemID);
    if (i < 0) return;

    SavedPlaylistItem& item = savedPlaylists_[p].items[i];
    // Kept for comparison, so an update that changes nothing emits no entryChanged.
    const SavedPlaylistItem before = item;
    // With a file, the running time is replaced even by none, since it belongs to that file.
    // Without one, a missing running time leaves the known one alone, so a plain state change
    // keeps both.
    if (outputURL) {
        item.outputPath = outputURL;
        // A bookmark that cannot be made is dropped with the old one; the path still finds it.
        item.outputBookmark = folderAccess_->makeToken(*outputURL);
        item.duration = duration;
    } else if (duration) {
        item.duration = duration;
    }
    item.state = state;
    if (!(item == before)) emit entryChanged(playlistID, itemID);

    // A playlist that finishes is stored at once; entries changing one after another are
    // stored together.
    const bool wasComplete = savedPlaylists_[p].isComplete;
    completePlaylistIfFinished(playlistID);
    // True only for the update that completes the playlist. A pending save is flushed, which
    // writes this change together with the earlier ones; otherwise the list is saved directly.
    if (!wasComplete && savedPlaylists_[p].isComplete)
        entrySave_.isPending() ? entrySave_.flush() : saveSavedPlaylists();
    else
        entrySave_.request();
}

void SavedPlaylists::completePlaylistIfFinished(const QUuid& playlistID) {
    const qsizetype p = indexOfPlaylist(savedPlaylists_, playlistID);
    // A complete playlist is left alone, so later updates to its items do not move its completion
    // time.
    if (p < 0 || savedPlaylists_[p].isComplete || hasUnfinishedItem(savedPlaylists_[p])) return;

    // Both fields are set on a copy, so replacePlaylist sees a difference and signals it once.
    SavedPlaylist playlist = savedPlaylists_[p];
    playlist.isComplete = true;
    playlist.completedAt = scheduler_->now();
    replacePlaylist(p, std::move(playlist));
    if (expandedPlaylistID_ == playlistID) setExpandedPlaylistID(std::nullopt);
}

void SavedPlaylists::togglePlaylistExpansion(const QUuid& playlistID) {
    // At most one playlist is expanded: toggling B while A is open closes A.
    if (expandedPlaylistID_ == playlistID)
        setExpandedPlaylistID(std::nullopt);
    else
        setExpandedPlaylistID(playlistID);
}

void SavedPlaylists::clearFinished() {
    QList<SavedPlaylist> playlists = savedPlaylists_;
    playlists.removeIf([](const SavedPlaylist& playlist) { return playlist.isComplete; });
    setSavedPlaylists(std::move(playlists));
    // The expanded id must not name a playlist that was just removed.
    if (expandedPlaylistID_ && indexOfPlaylist(savedPlaylists_, *expandedPlaylistID_) < 0)
        setExpandedPlaylistID(std::nullopt);
    saveSavedPlaylists();
}

std::optional<LocalFile> SavedPlaylists::savedOutputURL(const QUuid& playlistID,
                                                        const QUuid& itemID) const {
    const qsizetype p = indexOfPlaylist(savedPlaylists_, playlistID);
    if (p < 0) return std::nullopt;
    const qsizetype i = indexOfItem(savedPlaylists_[p].items, itemID);
    if (i < 0) return std::nullopt;
    return savedOutputURL(savedPlaylists_[p].items[i]);
}

std::optional<LocalFile> SavedPlaylists::savedOutputURL(const SavedPlaylistItem& item) const {
    // The bookmark follows a MOV that was moved; a stale one is still good enough to open it.
    if (item.outputBookmark)
        if (const std::optional<FolderAccess::Resolved> resolved =
                folderAccess_->resolveToken(*item.outputBookmark))
            if (fileExists(resolved->path)) return resolved->path;
    // Reached when there is no bookmark, it cannot be resolved, or nothing exists where it leads.
    // The stored path also counts only if something is there.
    if (item.outputPath && fileExists(*item.outputPath)) return item.outputPath;
    return std::nullopt;
}

QString SavedPlaylists::playlistStatusText(const SavedPlaylist& playlist) {
    if (playlist.isComplete) return tr("Finished");
    const bool playing = std::any_of(
        playlist.items.begin(), playlist.items.end(),
        [](const SavedPlaylistItem& item) { return item.state == PlaybackQueueState::playing; });
    // Between two movies, when no item is playing, an unfinished playlist shows as queued.
    return playing ? tr("Playing") : tr("Queued");
}

bool SavedPlaylists::hasFinishedPlaylists() const {
    return std::any_of(savedPlaylists_.begin(), savedPlaylists_.end(),
                       [](const SavedPlaylist& playlist) { return playlist.isComplete; });
}

} // namespace reelmend
