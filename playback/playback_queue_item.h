// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/local_file.h"

#include <QMetaType>
#include <QString>
#include <QUuid>
#include <optional>

namespace reelmend {

// Where one video of automatic play stands; the raw values are also the stored form.
enum class PlaybackQueueState { waiting, ready, playing, played, failed };

QString rawValue(PlaybackQueueState state);
// Exactly the five raw values; anything else is no state.
std::optional<PlaybackQueueState> playbackQueueStateFromRawValue(const QString& raw);
// Waiting, ready or playing.
inline bool isUnfinished(PlaybackQueueState state) {
    return state == PlaybackQueueState::waiting || state == PlaybackQueueState::ready ||
           state == PlaybackQueueState::playing;
}

// One video waiting to be opened by automatic play. Never stored.
struct PlaybackQueueItem {
    QUuid id = QUuid::createUuid();
    QUuid sourceItemID; // the RepairItem the video comes from
    LocalFile inputURL; // the AVI
    std::optional<LocalFile> outputURL;
    std::optional<double> duration; // seconds
    PlaybackQueueState state = PlaybackQueueState::waiting;
    // Set together, when the video belongs to a saved playlist.
    std::optional<QUuid> playlistID;
    std::optional<QUuid> savedPlaylistItemID;

    friend bool operator==(const PlaybackQueueItem&, const PlaybackQueueItem&) = default;
};

} // namespace reelmend

Q_DECLARE_METATYPE(reelmend::PlaybackQueueItem)
