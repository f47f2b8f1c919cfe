// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/playlists_section.h"

#include "model/app_model.h"
#include "ui/playlist_card_view.h"
#include "ui/section_header.h"

#include <QPushButton>

namespace reelmend {

// Keeps one card per saved playlist in step with the model. The constructor connects each kind of
// model change to the narrowest redraw that covers it, from the whole list of ids down to a single
// entry, and then fills the list once. Cards are looked up by playlist id, and a card that is not
// built is skipped, since makeCard reads the model's current state when it builds one.
PlaylistsSection::PlaylistsSection(AppModel& model, ThumbnailCache& thumbnails, QWidget* parent)
    : ListSection(
          tr("Playlists"), QStringLiteral("playlists"),
          [this](const QUuid& id) { return makeCard(id); }, parent)
    , model_(model)
    , thumbnails_(thumbnails) {
    setObjectName(QStringLiteral("playlistsSection"));
    clear_ = header()->addButton(tr("Clear Playlists"), QStringLiteral("clearPlaylistsButton"));
    rows()->setObjectName(QStringLiteral("playlistCards"));
    rows()->setDividers(DividedList::Dividers::none);
    rows()->setSpacing(10);

    SavedPlaylists& playlists = model_.playlists();
    connect(clear_, &QPushButton::clicked, this, [this] { model_.clearPlaylists(); });
    connect(&playlists, &SavedPlaylists::savedPlaylistsChanged, this,
            &PlaylistsSection::playlistsChanged);
    connect(&playlists, &SavedPlaylists::expandedPlaylistIDChanged, this,
            &PlaylistsSection::expansionChanged);
    connect(&playlists, &SavedPlaylists::playlistChanged, this, [this](const QUuid& id) {
        if (const SavedPlaylist* playlist = model_.playlists().find(id))
            if (PlaylistCardView* shown = card(id)) shown->updateSummary(*playlist);
        // Runs even when no card is built for the playlist, because a change of its state can
        // decide whether there is anything finished to clear.
        updateHeader();
    });
    connect(&playlists, &SavedPlaylists::entryChanged, this,
            [this](const QUuid& playlistID, const QUuid& entryID) {
                PlaylistCardView* shown = card(playlistID);
                const SavedPlaylist* playlist = model_.playlists().find(playlistID);
                // Either lookup may come back empty: the card may not be built, or the playlist
                // may be gone from the model.
                if (!shown || !playlist) return;
                for (const SavedPlaylistItem& entry : playlist->items)
                    if (entry.id == entryID) return shown->updateEntry(entry);
            });
    connect(&model_, &AppModel::sharingItemIDChanged, this, [this] {
        // The share may have moved from one video to another, so both the row that had it and the
        // row that has it now need redrawing. The cast holds because makeCard makes the rows of
        // this list.
        for (QWidget* shown : rows()->builtRows())
            static_cast<PlaylistCardView*>(shown)->refreshShares();
    });
    connect(&model_.shareRun(), &ShareRun::progressChanged, this, [this] {
        // The model names the shared video but not its playlist, so each built card is given the
        // id and looks for it.
        if (const std::optional<QUuid>& id = model_.sharingItemID())
            for (QWidget* shown : rows()->builtRows())
                static_cast<PlaylistCardView*>(shown)->refreshEntryShare(*id);
    });
    connect(&model_.playlistEntryFrames(), &PlaylistEntryFrames::frameChanged, this,
            [this](const QUuid& playlistID, const QUuid& entryID) {
                if (PlaylistCardView* shown = card(playlistID)) shown->refreshEntryFrame(entryID);
            });
    // Noted before the first cards are built, which read the same value in makeCard, so the first
    // expansionChanged knows which card to close.
    expandedShown_ = model_.playlists().expandedPlaylistID();
    playlistsChanged();
}

PlaylistCardView* PlaylistsSection::card(const QUuid& playlistID) const {
    return rows()->rowAs<PlaylistCardView>(playlistID);
}

QWidget* PlaylistsSection::makeCard(const QUuid& playlistID) {
    auto* made = new PlaylistCardView(model_, thumbnails_, rows());
    if (const SavedPlaylist* playlist = model_.playlists().find(playlistID))
        made->setPlaylist(*playlist, model_.playlists().expandedPlaylistID() == playlistID);
    return made;
}

void PlaylistsSection::updateHeader() {
    header()->setCount(model_.playlists().savedPlaylists().size());
    clear_->setEnabled(model_.playlists().hasFinishedPlaylists());
}

void PlaylistsSection::playlistsChanged() {
    // Playlists come (a new one first) and go (the finished ones cleared) without the others
    // changing, so only the cards of those ranges are built or removed; the rest stay as they are.
    QList<QUuid> ids;
    for (const SavedPlaylist& playlist : model_.playlists().savedPlaylists())
        ids.append(playlist.id);
    rows()->syncRows(ids);
    updateHeader();
}

void PlaylistsSection::expansionChanged() {
    const std::optional<QUuid> expanded = model_.playlists().expandedPlaylistID();
    // Touches just the card that was open and the one to open. Going from A to B gives A false and
    // B true; closing B visits B alone and gives it false, as an empty optional equals no id.
    for (const std::optional<QUuid>& id : {expandedShown_, expanded})
        if (id)
            if (PlaylistCardView* shown = card(*id)) shown->setExpanded(expanded == *id);
    // Replaced after the loop, which still needs the former id to find the card to close.
    expandedShown_ = expanded;
}

} // namespace reelmend
