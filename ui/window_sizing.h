// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/saved_playlist.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QUuid>
#include <optional>

namespace reelmend {

class AppModel;

inline constexpr int kWindowWidth = 680;
inline constexpr int kMinimumContentHeight = 440;

// How tall the window's content wants to be for what the model shows: a base, the update
// notice, the playlists (with the expanded one's entries) and up to seven videos. A banner
// floats over the top of the list and asks for no room.
double desiredContentHeight(bool hasUpdate, const QList<SavedPlaylist>& playlists,
                            const std::optional<QUuid>& expandedPlaylistID, qsizetype videoCount);
// The Printers section's share: its header and a row per printer, and an open card's listing
// (which scrolls inside the card past a few rows).
double printersSectionHeight(qsizetype printerCount, int openCards);
double desiredContentHeight(const AppModel& model, int openPrinterCards = 0);

// What the window remembers between two sizings.
struct WindowSizingState {
    bool configured = false;
    double lastDesiredHeight = 0;
    // The user gave the window a size of their own: it keeps it from then on.
    bool userSized = false;
};

struct WindowSizingPlan {
    QSize contentSize;
    QPoint frameTopLeft; // of the window frame, title bar included
    bool animate = false;
};

// Plans one sizing: the content width back to contentWidth (680, or more where a language's
// longer words need it), the height clamped to at least 440 and at most the visible screen height
// minus 40, the frame's top edge and horizontal centre kept, then kept on screen (top edge wins).
// Nothing when the desired height moved by less than one point since the last sizing, and never
// for a window the user sized, maximised or put in full screen.
// frameMargins are the window frame's margins around the content.
std::optional<WindowSizingPlan> planWindowSizing(WindowSizingState& state, double desiredHeight,
                                                 const std::optional<QRect>& visibleScreen,
                                                 const QRect& oldFrame,
                                                 const QMargins& frameMargins,
                                                 int contentWidth = kWindowWidth,
                                                 Qt::WindowStates windowState = Qt::WindowNoState);

} // namespace reelmend
