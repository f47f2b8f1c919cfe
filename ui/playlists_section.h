// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUuid>
#include <QWidget>
#include <optional>

class QPushButton;

namespace reelmend {

class AppModel;
class DividedList;
class PlaylistCardView;
class SectionHeader;
class ThumbnailCache;

// The saved playlists: a header with the count and "Clear Playlists", then one card per
// playlist. Cards follow the model's changes where they happen: the list of playlists, which
// one is expanded, one playlist's state, one entry.
class PlaylistsSection : public QWidget {
    Q_OBJECT

public:
    // thumbnails must outlive the section.
    PlaylistsSection(AppModel& model, ThumbnailCache& thumbnails, QWidget* parent = nullptr);

private:
    void reset();
    void expansionChanged();
    void updateHeader();
    PlaylistCardView* card(const QUuid& playlistID) const;
    QWidget* makeCard(const QUuid& playlistID);

    AppModel& model_;
    ThumbnailCache& thumbnails_;
    SectionHeader* header_;
    QPushButton* clear_;
    DividedList* cards_;
    std::optional<QUuid> expandedShown_;
};

} // namespace reelmend
