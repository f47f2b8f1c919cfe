// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/engine_messages.h"

#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// The window's English for each failure of the engine is the engine's own, word for word; other
// languages are found through it.
TEST(EngineMessagesTest, EnglishIsTheEnginesOwnText) {
    for (const VideoRepairError error :
         {VideoRepairError::cannotOpenInput, VideoRepairError::notAVI,
          VideoRepairError::unsupportedVideo, VideoRepairError::noRecoverableFrames,
          VideoRepairError::invalidDimensions, VideoRepairError::invalidFrameRate,
          VideoRepairError::truncatedFile, VideoRepairError::cannotCreateOutput,
          VideoRepairError::cancelled}) {
        const std::string_view engine = message(error);
        EXPECT_EQ(repairErrorText(error).toStdString(), engine);
    }
    EXPECT_EQ(outOfMemoryText().toStdString(), kOutOfMemoryMessage);

    for (const ShareError error :
         {ShareError::cannotOpenInput, ShareError::unsupportedInput, ShareError::unsupportedVideo,
          ShareError::noDecodableFrames, ShareError::invalidOptions,
          ShareError::encoderUnavailable, ShareError::encodingFailed,
          ShareError::cannotCreateOutput, ShareError::cancelled}) {
        const std::string_view pipeline = message(error);
        EXPECT_EQ(shareErrorText(error).toStdString(), pipeline);
    }
    EXPECT_EQ(shareOutOfMemoryText().toStdString(), kShareOutOfMemoryMessage);
}

} // namespace
} // namespace reelmend::test
