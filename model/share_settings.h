// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "share/share_options.h"

class QSettings;

namespace reelmend {

// The share sheet's choices as the preferences store keeps them; anything missing, unreadable
// or out of range reads as the default.
ShareOptions loadShareOptions(const QSettings& settings);
void saveShareOptions(QSettings& settings, const ShareOptions& options);

} // namespace reelmend
