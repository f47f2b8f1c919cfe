// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace reelmend {

// Owns descriptors and wraps the POSIX calls that open, identify, read and write files. Ownership
// moves through release(), which leaves -1 behind before the number is closed or handed on, so one
// object does not close it twice. Reads take an absolute offset and leave the file position alone,
// while writes go to the current position. Both carry on after short transfers and EINTR and throw
// on other errors.
FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        // Closed first, or the descriptor held so far would leak; the check above keeps
        // self-assignment from closing it.
        closeQuietly();
        fd_ = other.release();
    }
    return *this;
}

int FileDescriptor::release() noexcept {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void FileDescriptor::closeQuietly() noexcept {
    if (fd_ >= 0) ::close(release());
}

void FileDescriptor::close() {
    // Linux releases the descriptor even when close fails, so it is never retried.
    if (fd_ >= 0 && ::close(release()) != 0 && errno != EINTR) throwLastSystemError();
}

void throwLastSystemError() {
    throw std::system_error(errno, std::system_category());
}

FileDescriptor openRegularFileForReading(const std::filesystem::path& path) noexcept {
    // O_NONBLOCK keeps a FIFO from hanging the open; it means nothing for regular files.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info {};
    // fstat looks at the opened file, not at the path again, so the type checked belongs to what
    // is read.
    if (!file.isOpen() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    return file;
}

std::optional<FileIdentity> identityAt(const std::filesystem::path& path) noexcept {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

FileIdentity identityOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) throwLastSystemError();
    return {info.st_dev, info.st_ino};
}

std::uint64_t sizeBySeekingToEnd(int fd) {
    // This leaves the file position at the end, so a later write through fd starts there.
    const off_t end = ::lseek(fd, 0, SEEK_END);
    if (end < 0) throwLastSystemError();
    return static_cast<std::uint64_t>(end);
}

std::size_t readAt(int fd, std::uint64_t offset, std::span<std::uint8_t> into) {
    std::size_t done = 0;
    while (done < into.size()) {
        const ssize_t got =
            ::pread(fd, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            throwLastSystemError();
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            throwLastSystemError();
        }
        done += static_cast<std::size_t>(put);
    }
}

void writeAllGathered(int fd, std::span<iovec> pieces) {
    while (!pieces.empty()) {
        // writev fails for more than IOV_MAX pieces, so a longer list takes several rounds.
        const auto batch = static_cast<int>(std::min<std::size_t>(pieces.size(), IOV_MAX));
        const ssize_t put = ::writev(fd, pieces.data(), batch);
        if (put < 0) {
            if (errno == EINTR) continue;
            throwLastSystemError();
        }
        // No progress on a non-empty piece would repeat forever.
        if (put == 0 && pieces.front().iov_len > 0)
            throw std::system_error(EIO, std::system_category());
        // Skip what was written: whole pieces, then the written start of the next one.
        auto left = static_cast<std::size_t>(put);
        // With pieces of 10 and 20 bytes and 15 written, the first is dropped and the second
        // starts 5 bytes on with 15 left. Empty pieces go too, even when nothing was written.
        while (!pieces.empty() && left >= pieces.front().iov_len) {
            left -= pieces.front().iov_len;
            pieces = pieces.subspan(1);
        }
        if (left > 0) {
            pieces.front().iov_base = static_cast<std::uint8_t*>(pieces.front().iov_base) + left;
            pieces.front().iov_len -= left;
        }
    }
}

} // namespace reelmend
