// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/saved_playlist.h"
#include "ui/repair_row_presentation.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace reelmend {

// What one entry of a playlist card shows for its state, without any widget.
struct PlaylistEntryPresentation {
    QString iconName;
    QString statusText;
    StateColour stateColour = StateColour::secondary;
    // "• 12.34 sec"; empty when the duration is not known.
    QString durationText;
    // Playing entries are highlighted and show a busy indicator instead of the play button.
    bool highlighted = false;
    bool offersPlay = false;
};

PlaylistEntryPresentation presentPlaylistEntry(const SavedPlaylistItem& item,
                                               const QLocale& locale = QLocale());

// "Playlist • 3 videos".
QString playlistTitle(const SavedPlaylist& playlist);
// Abbreviated month, day, hour and minute in the locale's order, without year or seconds.
QString playlistDateText(const QDateTime& createdAt, const QLocale& locale = QLocale());

} // namespace reelmend
