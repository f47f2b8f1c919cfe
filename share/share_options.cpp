// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_options.h"

namespace reelmend {

// planShare does not check its options, and a negative length would become a huge frame count
// there. Lengths of 0 and 3601 or a height of 900 fail; no length passes.
bool validShareOptions(const ShareOptions& options) noexcept {
    const bool lengthValid =
        !options.lengthSeconds || (*options.lengthSeconds >= 1 &&
                                   *options.lengthSeconds <= ShareOptions::kLongestLengthSeconds);
    // Written so that NaN fails too.
    const bool holdValid =
        options.holdSeconds >= 0 && options.holdSeconds <= ShareOptions::kLongestHoldSeconds;
    return lengthValid && holdValid && (options.maxHeight == 1080 || options.maxHeight == 720);
}

} // namespace reelmend
