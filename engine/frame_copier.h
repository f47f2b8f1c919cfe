// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace reelmend {

// Copies byte ranges of one file to the end of another. It lets the kernel move the bytes
// (copy_file_range) and falls back to reading and writing through a small buffer where the
// kernel cannot, for example between two file systems.
class FrameCopier {
public:
    enum class Method { kernel, buffered };

    explicit FrameCopier(Method preferred = Method::kernel)
        : method_(preferred) {}

    // Copies size bytes at offset of `from` to the current offset of `to`. Returns the number
    // of bytes copied, fewer than size only when `from` ends first. Throws std::system_error.
    std::uint64_t copy(int from, std::uint64_t offset, std::uint32_t size, int to);

    Method method() const { return method_; }

private:
    std::uint64_t copyBuffered(int from, std::uint64_t offset, std::uint64_t size, int to);

    Method method_;
    std::vector<std::uint8_t> buffer_;
};

} // namespace reelmend
