// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/engine_messages.h"

#include <QCoreApplication>

namespace reelmend {

QString repairErrorText(VideoRepairError error) {
    // The English texts are the engine's own, word for word (a test holds them together).
    const char* text = "";
    switch (error) {
    case VideoRepairError::cannotOpenInput:
        text = QT_TRANSLATE_NOOP("VideoRepairError", "The AVI file could not be opened.");
        break;
    case VideoRepairError::notAVI:
        text = QT_TRANSLATE_NOOP("VideoRepairError", "This file is not a supported AVI video.");
        break;
    case VideoRepairError::unsupportedVideo:
        text = QT_TRANSLATE_NOOP("VideoRepairError", "The AVI does not contain Motion JPEG video.");
        break;
    case VideoRepairError::noRecoverableFrames:
        text =
            QT_TRANSLATE_NOOP("VideoRepairError", "No recoverable Motion JPEG frames were found.");
        break;
    case VideoRepairError::invalidDimensions:
        text = QT_TRANSLATE_NOOP("VideoRepairError",
                                 "The video width or height is missing or invalid.");
        break;
    case VideoRepairError::invalidFrameRate:
        text = QT_TRANSLATE_NOOP("VideoRepairError", "The video frame rate is missing or invalid.");
        break;
    case VideoRepairError::truncatedFile:
        text = QT_TRANSLATE_NOOP(
            "VideoRepairError",
            "The AVI appears to be truncated before a complete frame could be recovered.");
        break;
    case VideoRepairError::cannotCreateOutput:
        text = QT_TRANSLATE_NOOP("VideoRepairError", "The repaired MOV file could not be created.");
        break;
    case VideoRepairError::cancelled:
        text = QT_TRANSLATE_NOOP("VideoRepairError", "The repair was cancelled.");
        break;
    }
    return QCoreApplication::translate("VideoRepairError", text);
}

QString outOfMemoryText() {
    return QCoreApplication::translate(
        "VideoRepairError",
        QT_TRANSLATE_NOOP("VideoRepairError", "Not enough memory to repair this file."));
}

} // namespace reelmend
