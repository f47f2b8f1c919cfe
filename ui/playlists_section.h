// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/list_section.h"

#include <QUuid>
#include <optional>

class QPushButton;

namespace reelmend {

class AppModel;
class PlaylistCardView;
class ThumbnailCache;

// The saved playlists: a header with the count and "Clear Playlists", then one card per
// playlist. Cards follow the model's changes where they happen: the playlists that came or went,
// which one is expanded, one playlist's state, one entry.
class PlaylistsSection : public ListSection {
    Q_OBJECT

public:
    // thumbnails must outlive the section.
    PlaylistsSection(AppModel& model, ThumbnailCache& thumbnails, QWidget* parent = nullptr);

private:
    void playlistsChanged();
    void expansionChanged();
    void updateHeader();
    PlaylistCardView* card(const QUuid& playlistID) const;
    QWidget* makeCard(const QUuid& playlistID);

    AppModel& model_;
    ThumbnailCache& thumbnails_;
    QPushButton* clear_ = nullptr;
    std::optional<QUuid> expandedShown_;
};

} // namespace reelmend
