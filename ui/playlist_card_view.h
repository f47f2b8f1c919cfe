// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/saved_playlist.h"
#include "ui/playlist_entry_presentation.h"
#include "ui/rounded_panel.h"

#include <QAbstractButton>
#include <QUuid>

class QLabel;
class QPropertyAnimation;
class QPushButton;

namespace reelmend {

class AppModel;
class BusyIndicator;
class DividedList;
class FittedLabel;
class ThumbnailView;

// A borderless button laid out with ordinary child widgets; the whole area takes the click.
class PlaylistSummaryButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PlaylistSummaryButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One video of a playlist card: its state, and a play button once its movie exists.
class PlaylistEntryView : public RoundedPanel {
    Q_OBJECT

public:
    PlaylistEntryView(AppModel& model, QWidget* parent = nullptr);

    void setEntry(const SavedPlaylistItem& item, const SavedPlaylist& playlist);

private:
    AppModel& model_;
    SavedPlaylistItem item_;
    SavedPlaylist playlist_;
    QLabel* icon_;
    ThumbnailView* thumbnail_;
    FittedLabel* name_;
    QLabel* status_;
    QLabel* duration_;
    BusyIndicator* busy_;
    QPushButton* play_;
};

// One saved playlist: a summary line that expands to the playlist's entries. Expansion is the
// model's; the summary button asks the model to toggle it.
class PlaylistCardView : public RoundedPanel {
    Q_OBJECT

public:
    PlaylistCardView(AppModel& model, QWidget* parent = nullptr);

    void setPlaylist(const SavedPlaylist& playlist, bool expanded);
    const SavedPlaylist& playlist() const { return playlist_; }
    // The entries are sliding open or shut.
    bool isAnimating() const;

private:
    void rebuildEntries();
    void animateExpansion();

    AppModel& model_;
    SavedPlaylist playlist_;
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
};

} // namespace reelmend
