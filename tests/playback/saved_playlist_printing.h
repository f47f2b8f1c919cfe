// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/saved_playlist.h"

#include <ostream>

namespace reelmend {

// Readable playlists in failure messages.
inline void PrintTo(const SavedPlaylistItem& item, std::ostream* os) {
    *os << "{" << item.id.toString(QUuid::WithoutBraces).toStdString() << " "
        << item.displayName.toStdString() << " " << rawValue(item.state).toStdString()
        << " path=" << (item.outputPath ? item.outputPath->path().toStdString() : "(none)")
        << " bookmark=" << item.outputBookmark.value_or(QByteArray("(none)")).toStdString()
        << " duration=";
    // A missing duration is printed as text, which keeps it apart from a duration of zero.
    if (item.duration)
        *os << *item.duration;
    else
        *os << "(none)";
    *os << "}";
}

// GoogleTest finds these overloads by argument-dependent lookup, so they need to stay in the
// namespace of the playlist types and be visible wherever playlists are compared; otherwise
// failures show raw bytes.
inline void PrintTo(const SavedPlaylist& playlist, std::ostream* os) {
    *os << "{" << playlist.id.toString(QUuid::WithoutBraces).toStdString() << " created "
        << playlist.createdAt.toString(Qt::ISODateWithMs).toStdString() << " completed "
        << (playlist.completedAt ? playlist.completedAt->toString(Qt::ISODateWithMs).toStdString()
                                 : std::string("(none)"))
        << (playlist.isComplete ? " complete" : " open") << " [";
    // Entries go through the overload above; their braces are what separates them.
    for (const SavedPlaylistItem& item : playlist.items) PrintTo(item, os);
    *os << "]}";
}

} // namespace reelmend
