// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/playback_queue_item.h"

namespace reelmend {

// Converts states to their stored text and back. The way back compares the text with rawValue for
// each listed state, so both directions share one spelling; a new state needs a case and a place
// in that list.
QString rawValue(PlaybackQueueState state) {
    switch (state) {
    case PlaybackQueueState::waiting:
        return QStringLiteral("waiting");
    case PlaybackQueueState::ready:
        return QStringLiteral("ready");
    case PlaybackQueueState::playing:
        return QStringLiteral("playing");
    case PlaybackQueueState::played:
        return QStringLiteral("played");
    case PlaybackQueueState::failed:
        return QStringLiteral("failed");
    }
    // Reached only by a value outside the enum.
    return {};
}

std::optional<PlaybackQueueState> playbackQueueStateFromRawValue(const QString& raw) {
    for (const auto state :
         {PlaybackQueueState::waiting, PlaybackQueueState::ready, PlaybackQueueState::playing,
          PlaybackQueueState::played, PlaybackQueueState::failed})
        if (rawValue(state) == raw) return state;
    return std::nullopt;
}

} // namespace reelmend
