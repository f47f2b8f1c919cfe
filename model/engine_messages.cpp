// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/engine_messages.h"

#include <QCoreApplication>

namespace reelmend {

// The English of each failure is written once, in the engine's and the share's tables, marked
// for lupdate under these contexts; the window translates it from there.

QString repairErrorText(VideoRepairError error) {
    return QCoreApplication::translate("VideoRepairError", message(error).data());
}

QString outOfMemoryText() {
    return QCoreApplication::translate("VideoRepairError", kOutOfMemoryMessage);
}

QString shareErrorText(ShareError error) {
    return QCoreApplication::translate("ShareError", message(error).data());
}

QString shareOutOfMemoryText() {
    return QCoreApplication::translate("ShareError", kShareOutOfMemoryMessage);
}

} // namespace reelmend
