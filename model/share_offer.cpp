// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/share_offer.h"

namespace reelmend {
namespace {

// A running share only takes usable away: with a movie, the result is then offered but not usable.
ShareOffer offer(bool hasMovie, bool shareRunning) {
    return {.offered = hasMovie, .usable = hasMovie && !shareRunning};
}

} // namespace

ShareOffer offerToShare(const RepairItem& row, bool shareRunning) {
    // markFailed leaves outputURL alone, so the state is checked too.
    return offer(row.state.isFinished() && row.outputURL.has_value(), shareRunning);
}

ShareOffer offerToShare(const SavedPlaylistItem& entry, bool shareRunning) {
    return offer(entry.outputPath.has_value(), shareRunning);
}

} // namespace reelmend
