// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/saved_playlist.h"
#include "ui/video_row.h"

#include <QUuid>

namespace reelmend {

class AppModel;
class BusyIndicator;
class FittedLabel;

// One video of a playlist card: its state, and a play button once its movie exists.
class PlaylistEntryView : public VideoRow {
    Q_OBJECT

public:
    // thumbnails must outlive the entry.
    PlaylistEntryView(AppModel& model, ThumbnailCache& thumbnails, const QUuid& playlistID,
                      QWidget* parent = nullptr);

    void setEntry(const SavedPlaylistItem& item);
    // The video's last frame may have become known.
    void refreshFrame();
    // Redraws "Share…", or the share of this video under way, from the model.
    void refreshShare();

protected:
    void changeEvent(QEvent* event) override;

private:
    AppModel& model_;
    QUuid playlistID_;
    SavedPlaylistItem item_;
    FittedLabel* duration_;
    BusyIndicator* busy_;
    QPushButton* play_;
};

} // namespace reelmend
