// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/playlists_section.h"

#include "model/app_model.h"
#include "ui/divided_list.h"
#include "ui/playlist_card_view.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reelmend {

PlaylistsSection::PlaylistsSection(AppModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model) {
    setObjectName(QStringLiteral("playlistsSection"));
    auto* section = new QVBoxLayout(this);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(10);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Playlists"), this);
    title->setObjectName(QStringLiteral("playlistsTitle"));
    title->setFont(theme::headline());
    header->addWidget(title);
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("playlistsCount"));
    header->addWidget(count_);
    header->addStretch();
    clear_ = new QPushButton(QStringLiteral("Clear Playlists"), this);
    clear_->setObjectName(QStringLiteral("clearPlaylistsButton"));
    header->addWidget(clear_);
    section->addLayout(header);

    cards_ = new DividedList(this);
    cards_->setDividers(DividedList::Dividers::none);
    cards_->setSpacing(10);
    section->addWidget(cards_);

    connect(clear_, &QPushButton::clicked, this, [this] { model_.clearPlaylists(); });
    connect(&model_.playlists(), &SavedPlaylists::savedPlaylistsChanged, this,
            &PlaylistsSection::rebuild);
    connect(&model_.playlists(), &SavedPlaylists::expandedPlaylistIDChanged, this,
            &PlaylistsSection::rebuild);
    // A playlist that changed in place redraws its own card only.
    connect(&model_.playlists(), &SavedPlaylists::playlistChanged, this,
            &PlaylistsSection::updateCard);
    rebuild();
}

void PlaylistsSection::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) rebuild();
}

void PlaylistsSection::updateCard(const QUuid& playlistID) {
    const SavedPlaylist* playlist = model_.playlists().find(playlistID);
    auto* card = cards_->rowAs<PlaylistCardView>(playlistID);
    if (!playlist || !card) return rebuild();
    card->setPlaylist(*playlist, model_.playlists().expandedPlaylistID() == playlistID);
    clear_->setEnabled(model_.playlists().hasFinishedPlaylists());
}

void PlaylistsSection::rebuild() {
    const QList<SavedPlaylist>& playlists = model_.playlists().savedPlaylists();
    count_->setText(QString::number(playlists.size()));
    theme::setTextColour(count_, theme::secondary(palette()));
    clear_->setEnabled(model_.playlists().hasFinishedPlaylists());

    QList<QUuid> ids;
    for (const SavedPlaylist& playlist : playlists) ids.append(playlist.id);
    cards_->setRows(ids, [this](const QUuid&) { return new PlaylistCardView(model_, cards_); });
    for (const SavedPlaylist& playlist : playlists)
        cards_->rowAs<PlaylistCardView>(playlist.id)
            ->setPlaylist(playlist, model_.playlists().expandedPlaylistID() == playlist.id);
}

} // namespace reelmend
