// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/file_io.h"

#include <filesystem>
#include <string>
#include <vector>

namespace reelmend {

// A small line file that several programs keep together (the tool and the application): open,
// it holds an exclusive flock, which others wait for. Lines are only ever appended, each write
// flushed to disk, so a crash loses at most the line being written, which readers skip.
class LockedTextFile {
public:
    // Creates the file (0600) and its folders (0700) when missing. Throws std::system_error.
    explicit LockedTextFile(const std::filesystem::path& path);

    // Every complete line, without its newline.
    std::vector<std::string> lines() const;
    void append(const std::string& line);
    // Replaces every line, flushed to disk as append is (a printer forgotten by its user).
    void replaceLines(const std::vector<std::string>& lines);

private:
    FileDescriptor file_;
};

} // namespace reelmend
