// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repair_item.h"
#include "playback/saved_playlist.h"

namespace reelmend {

// Share… on a row or a playlist entry. It is offered once the video has a movie: a row when
// its repair finished (or reused an earlier movie), an entry once its movie was saved. It can
// be used while no share runs, as one runs at a time; the one being shared shows its progress
// instead.
struct ShareOffer {
    bool offered = false;
    bool usable = false;

    friend bool operator==(const ShareOffer&, const ShareOffer&) = default;
};

ShareOffer offerToShare(const RepairItem& row, bool shareRunning);
ShareOffer offerToShare(const SavedPlaylistItem& entry, bool shareRunning);

} // namespace reelmend
