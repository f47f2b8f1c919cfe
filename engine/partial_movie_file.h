#pragma once

#include "file_io.h"

#include <cstdint>
#include <filesystem>

namespace reelmend {

// The movie while it is written, under its temporary name. It holds an exclusive lock on the
// file from creation until it is moved into place, so that a second writer aiming at the same
// name refuses instead of deleting a file in use. Unless it was moved into place it is deleted
// when this object goes away, but only while the name still refers to this very file.
class PartialMovieFile {
public:
    explicit PartialMovieFile(std::filesystem::path path)
        : path_(std::move(path)) {}
    PartialMovieFile(const PartialMovieFile&) = delete;
    PartialMovieFile& operator=(const PartialMovieFile&) = delete;
    ~PartialMovieFile();

    // Removes a leftover of an earlier crash at the name, then creates the file anew. False when
    // the name is in use by a running writer or the file cannot be created.
    bool create();

    int fd() const { return file_.get(); }

    // Asks the kernel to start writing back what was written up to end, every few MiB.
    void startWriteback(std::uint64_t end);

    // fsync and close; platform failures throw std::system_error.
    void flushAndClose();

    // Puts the finished movie at the output name. A regular file there is replaced atomically,
    // so it survives when the move fails; an empty folder in the way is removed first.
    bool moveTo(const std::filesystem::path& outputURL);

private:
    bool stillOurs() const;

    std::filesystem::path path_;
    FileDescriptor file_;
    FileDescriptor lock_; // shares the lock of file_, and keeps it after file_ is closed
    FileIdentity identity_;
    std::uint64_t writebackStart_ = 0;
    bool created_ = false;
    bool committed_ = false;
};

} // namespace reelmend
