// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "share/libav_handles.h"
#include "share/share_plan.h"

namespace reelmend {

// Turns decoded JPEG pictures into the share's: scaled to its size, and from JPEG's full-range
// BT.601 colours to the limited-range BT.709 4:2:0 that H.264 players expect, tagged so.
class PictureConverter {
public:
    // The first picture fixes the source size; size is the share's (see shareFrameSize).
    PictureConverter(FrameSize source, FrameSize size);

    // The converted picture, valid until the next call; nullptr for a picture of another size
    // than the first (the aspect could not be kept). Throws ShareException(encodingFailed).
    AVFrame* convert(const AVFrame& decoded);

private:
    FrameSize source_;
    FrameSize size_;
    int sourceFormat_ = AV_PIX_FMT_NONE;
    ScalerPtr scaler_;
    FramePtr picture_;
};

} // namespace reelmend
