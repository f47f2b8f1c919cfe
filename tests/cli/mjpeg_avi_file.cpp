#include "mjpeg_avi_file.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace reelmend::test {
namespace {

using Bytes = std::vector<char>;

void putU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

Bytes chunk(const std::string& id, const Bytes& payload) {
    Bytes bytes(id.begin(), id.end());
    bytes.resize(8);
    putU32(bytes, 4, static_cast<std::uint32_t>(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    if (payload.size() % 2 != 0) bytes.push_back(0);
    return bytes;
}

Bytes list(const std::string& type, const Bytes& children) {
    Bytes payload(type.begin(), type.end());
    payload.insert(payload.end(), children.begin(), children.end());
    return chunk("LIST", payload);
}

Bytes concat(const Bytes& a, const Bytes& b) {
    Bytes joined = a;
    joined.insert(joined.end(), b.begin(), b.end());
    return joined;
}

Bytes headerList(const MJPEGAVIShape& shape) {
    Bytes avih(56);
    putU32(avih, 0, static_cast<std::uint32_t>(1'000'000ull * shape.scale / shape.rate));
    putU32(avih, 32, shape.width);
    putU32(avih, 36, shape.height);

    Bytes strh(56);
    const std::string vids = "vids";
    std::copy(vids.begin(), vids.end(), strh.begin());
    putU32(strh, 20, shape.scale);
    putU32(strh, 24, shape.rate);

    Bytes strf(40);
    putU32(strf, 0, 40);
    putU32(strf, 4, shape.width);
    putU32(strf, 8, shape.height);

    const Bytes streamList = list("strl", concat(chunk("strh", strh), chunk("strf", strf)));
    return list("hdrl", concat(chunk("avih", avih), streamList));
}

} // namespace

void writeMJPEGAVI(const std::filesystem::path& path, const MJPEGAVIShape& shape) {
    if (shape.frameSize < 4) throw std::invalid_argument("a JPEG needs at least 4 bytes");
    Bytes jpeg(shape.frameSize, '\x55');
    jpeg[0] = '\xFF';
    jpeg[1] = '\xD8';
    jpeg[shape.frameSize - 2] = '\xFF';
    jpeg[shape.frameSize - 1] = '\xD9';
    const Bytes frame = chunk("00dc", jpeg);

    const Bytes header = headerList(shape);
    const std::uint64_t moviSize = 4 + std::uint64_t{shape.frameCount} * frame.size();
    Bytes start = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
    putU32(start, 4, static_cast<std::uint32_t>(4 + header.size() + 8 + moviSize));
    start.insert(start.end(), header.begin(), header.end());
    const std::string moviHeader = "LIST....movi";
    start.insert(start.end(), moviHeader.begin(), moviHeader.end());
    putU32(start, start.size() - 8, static_cast<std::uint32_t>(moviSize));

    std::ofstream file(path, std::ios::binary);
    file.write(start.data(), static_cast<std::streamsize>(start.size()));
    for (std::uint32_t i = 0; i < shape.frameCount; ++i)
        file.write(frame.data(), static_cast<std::streamsize>(frame.size()));
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

} // namespace reelmend::test
