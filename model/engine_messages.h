// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/video_repair_error.h"
#include "share/share_error.h"

#include <QString>

namespace reelmend {

// The engine speaks English only; the window says its failures in the user's language, found by
// the error, never by the English text.
QString repairErrorText(VideoRepairError error);
// A repair that ran out of memory.
QString outOfMemoryText();
// The same for the failures of a share.
QString shareErrorText(ShareError error);
QString shareOutOfMemoryText();

} // namespace reelmend
