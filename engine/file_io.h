// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <sys/uio.h>

namespace reelmend {

// Owns one raw file descriptor; closing on destruction ignores errors.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) noexcept
        : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept
        : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { closeQuietly(); }

    int get() const noexcept { return fd_; }
    bool isOpen() const noexcept { return fd_ >= 0; }
    int release() noexcept;
    void closeQuietly() noexcept;
    // Closes and throws std::system_error when the close reports a failure.
    void close();

private:
    int fd_ = -1;
};

// Which file a name or descriptor refers to, whatever it is called.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
// The identity of what is at path itself (a link is not followed); nothing when nothing is there.
std::optional<FileIdentity> identityAt(const std::filesystem::path& path) noexcept;
FileIdentity identityOf(int fd);

// Opens an existing regular file for reading. Anything that is not a regular file (a folder, a
// FIFO that would block, a device) is refused like a file that cannot be opened: the result is
// then not open.
FileDescriptor openRegularFileForReading(const std::filesystem::path& path) noexcept;

// All of these throw std::system_error with the OS's errno when the call itself fails.
std::uint64_t sizeBySeekingToEnd(int fd);
// Reads up to into.size() bytes at an absolute offset; fewer only at the end of the file.
std::size_t readAt(int fd, std::uint64_t offset, std::span<std::uint8_t> into);
void writeAll(int fd, std::span<const std::uint8_t> bytes);
// Writes the pieces one after another at the current offset, in as few calls as the kernel
// allows; pieces is used up on the way.
void writeAllGathered(int fd, std::span<iovec> pieces);

[[noreturn]] void throwLastSystemError();

} // namespace reelmend
