// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_converter.h"

#include "share/share_error.h"

namespace reelmend {
namespace {

// The decoder marks JPEG's full range with pixel formats of their own; the scaler wants the
// plain format and the range said separately.
AVPixelFormat plainFormat(AVPixelFormat format) {
    // Each pair has the same memory layout and differs only in range, so the decoded planes can be
    // scaled under the plain name without a copy. Other formats pass through unchanged.
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
        return AV_PIX_FMT_YUV411P;
    default:
        return format;
    }
}

} // namespace

// Allocates the one picture that convert fills again and again. Its colour tags are set once here
// and must agree with the conversion chosen in convert.
PictureConverter::PictureConverter(FrameSize source, FrameSize size)
    : source_(source)
    , size_(size)
    , picture_(av_frame_alloc()) {
    if (!picture_) throw ShareException(ShareError::encodingFailed, AVERROR(ENOMEM));
    picture_->format = AV_PIX_FMT_YUV420P;
    picture_->width = size.width;
    picture_->height = size.height;
    picture_->color_range = AVCOL_RANGE_MPEG;
    picture_->colorspace = AVCOL_SPC_BT709;
    picture_->color_primaries = AVCOL_PRI_BT709;
    picture_->color_trc = AVCOL_TRC_BT709;
    // Needs the format, width and height set above to size the planes; the 0 leaves the alignment
    // to FFmpeg.
    checkLibav(av_frame_get_buffer(picture_.get(), 0), ShareError::encodingFailed);
}

AVFrame* PictureConverter::convert(const AVFrame& decoded) {
    if (decoded.width != source_.width || decoded.height != source_.height) return nullptr;
    // Both sizes are fixed, so the scaler is rebuilt only when the pixel format changes, for
    // example from 4:2:2 to 4:2:0.
    if (!scaler_ || decoded.format != sourceFormat_) {
        const auto format = static_cast<AVPixelFormat>(decoded.format);
        const AVPixelFormat plain = plainFormat(format);
        scaler_.reset(sws_getContext(source_.width, source_.height, plain, size_.width,
                                     size_.height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr,
                                     nullptr, nullptr));
        if (!scaler_) throw ShareException(ShareError::encodingFailed, AVERROR(EINVAL));
        // JPEG is full range unless the decoder says otherwise; its matrix is BT.601.
        const bool fullRange = plain != format || decoded.color_range != AVCOL_RANGE_MPEG;
        // The 0 after the BT.709 coefficients asks for limited range. The last three values leave
        // brightness, contrast and saturation alone: 1 << 16 is 1.0 in 16.16 fixed point.
        checkLibav(sws_setColorspaceDetails(scaler_.get(), sws_getCoefficients(SWS_CS_ITU601),
                                            fullRange ? 1 : 0, sws_getCoefficients(SWS_CS_ITU709),
                                            0, 0, 1 << 16, 1 << 16),
                   ShareError::encodingFailed);
        // Keeps the decoder's own format, not the plain one, so a switch between the two also
        // settles the range again. It is set last, so after a failure a picture of the new format
        // builds the scaler anew.
        sourceFormat_ = decoded.format;
    }
    // The encoder may still hold the previous picture.
    checkLibav(av_frame_make_writable(picture_.get()), ShareError::encodingFailed);
    checkLibav(sws_scale(scaler_.get(), decoded.data, decoded.linesize, 0, decoded.height,
                         picture_->data, picture_->linesize),
               ShareError::encodingFailed);
    // No pts is set here, although the encoder counts frames by it; that is left to the caller.
    return picture_.get();
}

} // namespace reelmend
