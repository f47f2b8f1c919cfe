// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/playback_queue_item.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>
#include <optional>

namespace reelmend {

// One video of a remembered playlist; its state mirrors the queue entry it was made with.
struct SavedPlaylistItem {
    QUuid id = QUuid::createUuid(); // also the queue entry's savedPlaylistItemID
    QUuid sourceItemID;
    LocalFile inputPath; // the AVI
    QString displayName; // the AVI's file name
    std::optional<LocalFile> outputPath;
    std::optional<QByteArray> outputBookmark; // folder-access token of the MOV
    std::optional<double> duration;           // seconds
    PlaybackQueueState state = PlaybackQueueState::waiting;

    friend bool operator==(const SavedPlaylistItem&, const SavedPlaylistItem&) = default;
};

// Videos added together with automatic play on, remembered across launches.
struct SavedPlaylist {
    QUuid id = QUuid::createUuid(); // also the queue entries' playlistID
    QDateTime createdAt;
    std::optional<QDateTime> completedAt;
    QList<SavedPlaylistItem> items; // in play order
    bool isComplete = false;

    friend bool operator==(const SavedPlaylist&, const SavedPlaylist&) = default;
};

} // namespace reelmend

Q_DECLARE_METATYPE(reelmend::SavedPlaylist)
