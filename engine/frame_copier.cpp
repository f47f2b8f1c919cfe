// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_copier.h"

#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace reelmend {
namespace {

constexpr std::size_t kBufferSize = 1 << 20;

// Errors that mean "this pair of files cannot be copied by the kernel", not "the copy failed".
bool kernelCannotCopy(int error) {
    return error == EXDEV || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP ||
           error == EPERM || error == ETXTBSY;
}

} // namespace

std::uint64_t FrameCopier::copy(int from, std::uint64_t offset, std::uint32_t size, int to) {
    std::uint64_t done = 0;
    while (method_ == Method::kernel && done < size) {
        auto inputOffset = static_cast<off_t>(offset + done);
        const ssize_t copied = ::copy_file_range(from, &inputOffset, to, nullptr, size - done, 0);
        if (copied > 0) {
            done += static_cast<std::uint64_t>(copied);
        } else if (copied == 0) {
            // Usually the end of the input, but some file systems stop early: reading decides.
            method_ = Method::buffered;
        } else if (errno == EINTR) {
            continue;
        } else if (kernelCannotCopy(errno)) {
            method_ = Method::buffered;
        } else {
            throwLastSystemError();
        }
    }
    if (done < size) done += copyBuffered(from, offset + done, size - done, to);
    return done;
}

std::uint64_t FrameCopier::copyBuffered(int from, std::uint64_t offset, std::uint64_t size,
                                        int to) {
    buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size, kBufferSize)));
    std::uint64_t done = 0;
    while (done < size) {
        const auto wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(size - done, kBufferSize));
        const std::size_t got = readAt(from, offset + done, std::span(buffer_).first(wanted));
        writeAll(to, std::span(buffer_).first(got));
        done += got;
        if (got < wanted) break;
    }
    return done;
}

} // namespace reelmend
