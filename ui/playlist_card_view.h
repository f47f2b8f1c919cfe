// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/saved_playlist.h"
#include "ui/rounded_panel.h"

#include <QHash>
#include <QUuid>

class QLabel;
class QPropertyAnimation;
class QPushButton;
class QWidget;

namespace reelmend {

class AppModel;
class DividedList;
class PlaylistSummaryButton;
class ThumbnailCache;

// One saved playlist: a summary line that expands to the playlist's entries. Expansion is the
// model's; the summary button asks the model to toggle it. A change to one entry redraws that
// entry only.
class PlaylistCardView : public RoundedPanel {
    Q_OBJECT

public:
    // thumbnails must outlive the card.
    PlaylistCardView(AppModel& model, ThumbnailCache& thumbnails, QWidget* parent = nullptr);

    // The whole playlist, as after the list of playlists changed.
    void setPlaylist(const SavedPlaylist& playlist, bool expanded);
    // Opens or shuts the entries; sliding once the card has been shown.
    void setExpanded(bool expanded);
    // The playlist as a whole changed in place (it finished).
    void updateSummary(const SavedPlaylist& playlist);
    void updateEntry(const SavedPlaylistItem& entry);
    // The entry's last frame may have become known.
    void refreshEntryFrame(const QUuid& entryID);
    // A share began or ended (every entry), or the one of entryID moved on.
    void refreshShares();
    void refreshEntryShare(const QUuid& entryID);

    const SavedPlaylist& playlist() const { return playlist_; }
    // The entries are sliding open or shut.
    bool isAnimating() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showSummary();
    void animateExpansion();
    // Stop, Skip and Resume while this playlist's videos are being played.
    QWidget* makeLoopControls();
    void showLoopControls();
    // The summary's state: the stored playlist's, or paused or stopped by the user.
    QString statusText() const;

    AppModel& model_;
    ThumbnailCache& thumbnails_;
    SavedPlaylist playlist_;
    QHash<QUuid, qsizetype> entryIndex_; // entry id to its place in playlist_.items
    bool expanded_ = false;
    bool shown_ = false; // a playlist has been set: later changes of expansion slide
    QPropertyAnimation* expansion_;
    PlaylistSummaryButton* summary_;
    QLabel* icon_;
    QLabel* title_;
    QLabel* date_;
    QLabel* status_;
    QLabel* chevron_;
    DividedList* entries_;
    QWidget* loopControls_;
    QPushButton* stop_;
    QPushButton* skip_;
    QPushButton* resume_;
};

} // namespace reelmend
