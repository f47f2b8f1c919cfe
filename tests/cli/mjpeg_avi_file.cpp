// SPDX-License-Identifier: GPL-3.0-or-later
#include "mjpeg_avi_file.h"

#include "tests/support/riff_builder.h"

#include <fstream>
#include <stdexcept>

namespace reelmend::test {

void writeMJPEGAVI(const std::filesystem::path& path, const MJPEGAVIShape& shape) {
    const Bytes frame = RiffBuilder().chunk("00dc", tinyJPEG(shape.frameSize, 64, 48)).bytes();
    const std::uint64_t moviSize = 4 + std::uint64_t{shape.frameCount} * frame.size();
    const AVISpec spec{.width = shape.width,
                       .height = shape.height,
                       .scale = shape.scale,
                       .rate = shape.rate,
                       .frames = {}};
    const RiffBuilder hdrl = RiffBuilder().list("hdrl", aviHeaderList(spec));

    // Headers first, then the movi list's header with its real size; the identical frame
    // chunks are streamed so that a large file never sits in memory.
    Bytes start = bytesOf("RIFF");
    appendU32LE(start, static_cast<std::uint32_t>(4 + hdrl.bytes().size() + 8 + moviSize));
    appendBytes(start, bytesOf("AVI "));
    appendBytes(start, hdrl.bytes());
    appendBytes(start, bytesOf("LIST"));
    appendU32LE(start, static_cast<std::uint32_t>(moviSize));
    appendBytes(start, bytesOf("movi"));

    std::ofstream file(path, std::ios::binary);
    const auto put = [&file](const Bytes& bytes) {
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    };
    put(start);
    for (std::uint32_t i = 0; i < shape.frameCount; ++i) put(frame);
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

} // namespace reelmend::test
