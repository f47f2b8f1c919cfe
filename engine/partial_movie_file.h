// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_io.h"
#include "no_replace_move.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace reelmend {

// The movie while it is written, under a temporary name in the output folder. Everything is done
// relative to the folder opened at creation, so the folder may be renamed or moved meanwhile and
// still receives the movie.
//
// The file holds an exclusive lock from creation until it is moved into place, so that a second
// writer aiming at the same name keeps off a file in use and takes another temporary name. Unless
// it was moved into place it is deleted when this object goes away, but only while the name still
// refers to this very file.
class PartialMovieFile {
public:
    // How the finished movie takes its name without replacing anything there.
    using MoveMethod = NoReplaceMethod;

    // protectedFile (the AVI) is never removed, replaced or written, whatever it is called.
    PartialMovieFile(std::filesystem::path outputURL, std::optional<FileIdentity> protectedFile,
                     MoveMethod method = MoveMethod::renameNoReplace);
    PartialMovieFile(const PartialMovieFile&) = delete;
    PartialMovieFile& operator=(const PartialMovieFile&) = delete;
    ~PartialMovieFile();

    // Opens the output folder and creates the temporary file, open for reading and writing: the
    // output name with ".partial" added, shortened when that passes the file system's name
    // limit. A leftover of an earlier crash there is removed; when the name is held by a running
    // writer or cannot be freed, another temporary name is taken. False when the folder cannot
    // be opened, refuses the file, or the output name is the protected file itself.
    bool create();

    int fd() const { return file_.get(); }
    const std::string& temporaryName() const { return temporaryName_; }

    // Asks the kernel to start writing back what was written up to end, every few MiB.
    void startWriteback(std::uint64_t end);

    // fsync and close; platform failures throw std::system_error.
    void flushAndClose();

    // Moves the finished movie to the output name, never replacing what is there: when the name
    // is taken, the next free "<name>_<n><ext>" is used ("print_fixed_2.mov" after
    // "print_fixed.mov"). Returns the movie's path (in the folder where it is now, should it
    // have moved), or nothing when the move failed; the folder is flushed after a move.
    std::optional<std::filesystem::path> moveIntoPlace();

private:
    std::optional<FileIdentity> identityInFolder(const std::string& name) const;
    std::filesystem::path folderPath() const;
    bool stillOurs() const;

    std::filesystem::path outputURL_;
    std::optional<FileIdentity> protectedFile_;
    MoveMethod method_;
    FileDescriptor folder_;
    std::string temporaryName_;
    FileDescriptor file_;
    FileDescriptor lock_; // shares the lock of file_, and keeps it after file_ is closed
    FileIdentity identity_;
    std::uint64_t writebackStart_ = 0;
    bool created_ = false;
    bool committed_ = false;
};

// The name a movie has while it is written, at its nth try (0 first): "NAME.partial", then
// "NAME.2.partial", "NAME.3.partial", ... A name that would pass nameMax bytes keeps a shorter
// start of NAME, cut between two UTF-8 characters, and a hash of the whole of it.
std::string temporaryMovieName(const std::string& outputName, int attempt, std::size_t nameMax);

} // namespace reelmend
