// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/locked_text_file.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <span>
#include <sys/file.h>
#include <unistd.h>

namespace reelmend {

// Opens or creates a text file and takes an exclusive lock on it before any line is read or
// written. Reads go by explicit offset, while O_APPEND sends each write to the end, so lines can
// be called at any time without disturbing a later append. Both writing methods call fsync before
// they return and throw when it fails.
LockedTextFile::LockedTextFile(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder)) {
        std::filesystem::create_directories(folder);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    file_ = FileDescriptor(
        ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!file_.isOpen()) throwLastSystemError();
    while (::flock(file_.get(), LOCK_EX) != 0)
        if (errno != EINTR) throwLastSystemError();
}

std::vector<std::string> LockedTextFile::lines() const {
    std::vector<std::string> lines;
    std::string current;
    std::array<std::uint8_t, 65536> buffer{};
    std::uint64_t offset = 0;
    for (;;) {
        // Lines may straddle two reads: current carries the unfinished part from one buffer into
        // the next.
        const std::size_t got = readAt(file_.get(), offset, buffer);
        if (got == 0) break;
        offset += got;
        for (std::size_t i = 0; i < got; ++i) {
            // Only a newline completes a line, so "a\nb\n" gives two lines, with no empty third,
            // and an empty file gives none.
            if (buffer[i] == '\n') {
                lines.push_back(std::move(current));
                current.clear();
            } else {
                current.push_back(static_cast<char>(buffer[i]));
            }
        }
    }
    return lines;
}

void LockedTextFile::append(const std::string& line) {
    const std::string text = line + "\n";
    writeAll(file_.get(),
             std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // Waits until the system reports the line as stored, so a caller may rely on it once append
    // returns.
    if (::fsync(file_.get()) != 0) throwLastSystemError();
}

void LockedTextFile::replaceLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text.append(line);
        text.push_back('\n');
    }
    // The file is opened for appending, so the lines are written from its new, empty end.
    if (::ftruncate(file_.get(), 0) != 0) throwLastSystemError();
    writeAll(file_.get(),
             std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (::fsync(file_.get()) != 0) throwLastSystemError();
}

} // namespace reelmend
