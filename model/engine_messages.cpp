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

QString shareErrorText(ShareError error) {
    // The English texts are the share pipeline's own, word for word.
    const char* text = "";
    switch (error) {
    case ShareError::cannotOpenInput:
        text = QT_TRANSLATE_NOOP("ShareError", "The video file could not be opened.");
        break;
    case ShareError::unsupportedInput:
        text = QT_TRANSLATE_NOOP("ShareError",
                                 "This file is neither a timelapse AVI nor a QuickTime movie.");
        break;
    case ShareError::unsupportedVideo:
        text = QT_TRANSLATE_NOOP("ShareError", "The video is not Motion JPEG.");
        break;
    case ShareError::noDecodableFrames:
        text = QT_TRANSLATE_NOOP("ShareError", "No frame of the video could be decoded.");
        break;
    case ShareError::invalidOptions:
        text = QT_TRANSLATE_NOOP("ShareError", "The share's length, hold or size is out of range.");
        break;
    case ShareError::encoderUnavailable:
        text = QT_TRANSLATE_NOOP("ShareError",
                                 "This system's FFmpeg cannot encode H.264 (libx264 is missing).");
        break;
    case ShareError::encodingFailed:
        text = QT_TRANSLATE_NOOP("ShareError", "The video could not be encoded.");
        break;
    case ShareError::cannotCreateOutput:
        text = QT_TRANSLATE_NOOP("ShareError", "The MP4 file could not be created.");
        break;
    case ShareError::cancelled:
        text = QT_TRANSLATE_NOOP("ShareError", "The share was cancelled.");
        break;
    }
    return QCoreApplication::translate("ShareError", text);
}

QString shareOutOfMemoryText() {
    return QCoreApplication::translate(
        "ShareError", QT_TRANSLATE_NOOP("ShareError", "Not enough memory to share this file."));
}

} // namespace reelmend
