// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the saved-playlists decoder, as a settings file edited by hand or
// damaged on disk would. A list it reads must store and read back the same: a crash, a sanitizer
// report or a list that changes with each save is a finding.
#include "playback/saved_playlists_codec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray stored =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QList<reelmend::SavedPlaylist>> read =
        reelmend::decodeSavedPlaylists(stored);
    if (!read) return 0;
    const QByteArray again = reelmend::encodeSavedPlaylists(*read);
    if (again.isEmpty() || reelmend::decodeSavedPlaylists(again) != read) std::abort();
    return 0;
}
