// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "share/libav_handles.h"

namespace reelmend {

// FFmpeg's Motion JPEG decoder, fed one frame's bytes at a time. A frame that does not decode
// gives no picture and is never an error: the share goes on without it. Damage the decoder would
// paper over (a scan it cannot read to its end) and a JPEG without any scan count as frames that
// do not decode, so a share never shows a grey or torn picture.
class JPEGDecoder {
public:
    // Throws ShareException(unsupportedVideo) when this FFmpeg has no such decoder.
    JPEGDecoder();

    // Hands one JPEG to the decoder (or, with nullptr, says that no more follow); then receive
    // gives the pictures that are ready. False when the decoder takes nothing until its
    // pictures are received: receive them, then send the same JPEG again.
    [[nodiscard]] bool send(const AVPacket* jpeg);
    // The next decoded picture, valid until the next call; nullptr when none is ready.
    const AVFrame* receive();

private:
    CodecContextPtr context_;
    FramePtr picture_;
};

} // namespace reelmend
