// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/playlists_section.h"

#include "model/app_model.h"
#include "ui/divided_list.h"
#include "ui/playlist_card_view.h"
#include "ui/section_header.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace reelmend {

PlaylistsSection::PlaylistsSection(AppModel& model, ThumbnailCache& thumbnails, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , thumbnails_(thumbnails) {
    setObjectName(QStringLiteral("playlistsSection"));
    auto* section = new QVBoxLayout(this);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(10);

    header_ = new SectionHeader(tr("Playlists"), QStringLiteral("playlists"), this);
    clear_ = header_->addButton(tr("Clear Playlists"), QStringLiteral("clearPlaylistsButton"));
    section->addWidget(header_);

    cards_ = new DividedList([this](const QUuid& id) { return makeCard(id); }, this);
    cards_->setObjectName(QStringLiteral("playlistCards"));
    cards_->setDividers(DividedList::Dividers::none);
    cards_->setSpacing(10);
    section->addWidget(cards_);

    SavedPlaylists& playlists = model_.playlists();
    connect(clear_, &QPushButton::clicked, this, [this] { model_.clearPlaylists(); });
    connect(&playlists, &SavedPlaylists::savedPlaylistsChanged, this, &PlaylistsSection::reset);
    connect(&playlists, &SavedPlaylists::expandedPlaylistIDChanged, this,
            &PlaylistsSection::expansionChanged);
    connect(&playlists, &SavedPlaylists::playlistChanged, this, [this](const QUuid& id) {
        if (const SavedPlaylist* playlist = model_.playlists().find(id))
            if (PlaylistCardView* shown = card(id)) shown->updateSummary(*playlist);
        updateHeader();
    });
    connect(&playlists, &SavedPlaylists::entryChanged, this,
            [this](const QUuid& playlistID, const QUuid& entryID) {
                PlaylistCardView* shown = card(playlistID);
                const SavedPlaylist* playlist = model_.playlists().find(playlistID);
                if (!shown || !playlist) return;
                for (const SavedPlaylistItem& entry : playlist->items)
                    if (entry.id == entryID) return shown->updateEntry(entry);
            });
    connect(&model_, &AppModel::sharingItemIDChanged, this, [this] {
        for (QWidget* shown : cards_->builtRows())
            static_cast<PlaylistCardView*>(shown)->refreshShares();
    });
    connect(&model_.shareRun(), &ShareRun::progressChanged, this, [this] {
        if (const std::optional<QUuid>& id = model_.sharingItemID())
            for (QWidget* shown : cards_->builtRows())
                static_cast<PlaylistCardView*>(shown)->refreshEntryShare(*id);
    });
    connect(&model_.playlistEntryFrames(), &PlaylistEntryFrames::frameChanged, this,
            [this](const QUuid& playlistID, const QUuid& entryID) {
                if (PlaylistCardView* shown = card(playlistID)) shown->refreshEntryFrame(entryID);
            });
    reset();
}

PlaylistCardView* PlaylistsSection::card(const QUuid& playlistID) const {
    return cards_->rowAs<PlaylistCardView>(playlistID);
}

QWidget* PlaylistsSection::makeCard(const QUuid& playlistID) {
    auto* made = new PlaylistCardView(model_, thumbnails_, cards_);
    if (const SavedPlaylist* playlist = model_.playlists().find(playlistID))
        made->setPlaylist(*playlist, model_.playlists().expandedPlaylistID() == playlistID);
    return made;
}

void PlaylistsSection::updateHeader() {
    header_->setCount(model_.playlists().savedPlaylists().size());
    clear_->setEnabled(model_.playlists().hasFinishedPlaylists());
}

void PlaylistsSection::reset() {
    const QList<SavedPlaylist>& playlists = model_.playlists().savedPlaylists();
    QList<QUuid> ids;
    ids.reserve(playlists.size());
    for (const SavedPlaylist& playlist : playlists) ids.append(playlist.id);
    cards_->resetRows(ids);
    expandedShown_ = model_.playlists().expandedPlaylistID();
    for (const SavedPlaylist& playlist : playlists)
        if (PlaylistCardView* shown = card(playlist.id))
            shown->setPlaylist(playlist, expandedShown_ == playlist.id);
    updateHeader();
}

void PlaylistsSection::expansionChanged() {
    const std::optional<QUuid> expanded = model_.playlists().expandedPlaylistID();
    for (const std::optional<QUuid>& id : {expandedShown_, expanded})
        if (id)
            if (PlaylistCardView* shown = card(*id)) shown->setExpanded(expanded == *id);
    expandedShown_ = expanded;
}

} // namespace reelmend
