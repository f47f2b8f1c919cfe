// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playback/saved_playlist.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace reelmend {

// The stored form of the saved playlists: a compact JSON array of playlist objects. UUIDs are
// upper-case hyphenated text, dates are seconds since 2001-01-01 00:00:00 UTC, bookmarks are
// Base64, and absent optional fields are left out.
//
// Empty when the list cannot be encoded (a date that is not valid, a duration that is not
// finite); an encoded list is never empty, it is at least "[]".
QByteArray encodeSavedPlaylists(const QList<SavedPlaylist>& playlists);

// Nothing when any part of the document does not have the stored form: the list is read whole
// or not at all. Unknown keys are ignored; "null" stands for an absent optional field.
std::optional<QList<SavedPlaylist>> decodeSavedPlaylists(const QByteArray& stored);

} // namespace reelmend
