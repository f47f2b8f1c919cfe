// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_sizing.h"

#include "model/app_model.h"

#include <algorithm>
#include <cmath>

namespace reelmend {

// Adds fixed shares to the base. With no update, two playlists, one of them expanded with three
// entries, and ten videos, the sum is 560 + 144 + 156 + 422 = 1282; videos past the seventh add
// nothing.
double desiredContentHeight(bool hasUpdate, const QList<SavedPlaylist>& playlists,
                            const std::optional<QUuid>& expandedPlaylistID, qsizetype videoCount) {
    double height = hasUpdate ? 624 : 560;
    if (!playlists.isEmpty()) {
        height += 72.0 * static_cast<double>(playlists.size());
        if (expandedPlaylistID) {
            // An expanded id that matches no saved playlist adds no height.
            const auto expanded = std::find_if(
                playlists.begin(), playlists.end(),
                [&](const SavedPlaylist& playlist) { return playlist.id == *expandedPlaylistID; });
            if (expanded != playlists.end())
                height += 52.0 * static_cast<double>(expanded->items.size());
        }
    }
    if (videoCount > 0)
        height += 44 + 54.0 * static_cast<double>(std::min<qsizetype>(videoCount, 7));
    return std::max(height, 560.0);
}

double printersSectionHeight(qsizetype printerCount, int openCards) {
    // Without printers the header's 44 is not reserved either, whatever openCards says. Two
    // printers with one open card take 44 + 128 + 330 = 502.
    if (printerCount == 0) return 0;
    return 44 + 64.0 * static_cast<double>(printerCount) + 330.0 * openCards;
}

double desiredContentHeight(const AppModel& model, int openPrinterCards) {
    return desiredContentHeight(model.updates().availableUpdate().has_value(),
                                model.playlists().savedPlaylists(),
                                model.playlists().expandedPlaylistID(), model.items().size()) +
           printersSectionHeight(model.printers().printers().size(), openPrinterCards);
}

std::optional<WindowSizingPlan> planWindowSizing(WindowSizingState& state, double desiredHeight,
                                                 const std::optional<QRect>& visibleScreen,
                                                 const QRect& oldFrame,
                                                 const QMargins& frameMargins, int contentWidth,
                                                 Qt::WindowStates windowState) {
    if (state.userSized ||
        windowState & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return std::nullopt;
    // Compared with the last height planned, not the last one asked for, so small changes add up:
    // after 600, a wish for 600.6 is skipped but 601.2 is planned.
    if (state.configured && std::abs(desiredHeight - state.lastDesiredHeight) < 1)
        return std::nullopt;

    const double available = visibleScreen ? visibleScreen->height() : desiredHeight;
    // On a screen 900 high a wish for 1282 gives 860. On one only 460 high the minimum of 440 wins
    // over the 40 kept free.
    const double target = std::min(std::max(available - 40, double{kMinimumContentHeight}),
                                   std::max(double{kMinimumContentHeight}, desiredHeight));
    const QSize content(std::max(contentWidth, kWindowWidth),
                        static_cast<int>(std::lround(target)));
    const int frameWidth = content.width() + frameMargins.left() + frameMargins.right();
    const int frameHeight = content.height() + frameMargins.top() + frameMargins.bottom();

    // Keep the horizontal centre and the top edge where they were.
    const int x = oldFrame.left() + (oldFrame.width() - frameWidth) / 2;
    int y = oldFrame.top();
    if (visibleScreen) {
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. On a screen from 0
        // to 900, a frame 890 high at y = 100 moves up to 10.
        if (y + frameHeight > visibleScreen->bottom() + 1)
            y = visibleScreen->bottom() + 1 - frameHeight;
        // Must follow the bottom adjustment, which pushes a frame taller than the screen above its
        // top.
        if (y < visibleScreen->top()) y = visibleScreen->top(); // the top edge stays reachable
    }

    // Reads configured before the next line sets it, so the first plan is not animated and later
    // ones are.
    WindowSizingPlan plan{content, QPoint(x, y), state.configured};
    state.configured = true;
    state.lastDesiredHeight = desiredHeight;
    return plan;
}

} // namespace reelmend
