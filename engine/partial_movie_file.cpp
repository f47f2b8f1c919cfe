#include "partial_movie_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reelmend {
namespace {

// Writing back every few MiB while copying keeps the final flush short, so a durable movie
// costs little more than a plain copy.
constexpr std::uint64_t kWritebackStep = 8 << 20;

// True when a writer that is still running holds the file at path.
bool lockedByRunningWriter(const std::filesystem::path& path) {
    const FileDescriptor existing(
        ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    return existing.isOpen() && ::flock(existing.get(), LOCK_EX | LOCK_NB) != 0 &&
           errno == EWOULDBLOCK;
}

} // namespace

PartialMovieFile::~PartialMovieFile() {
    file_.closeQuietly();
    if (created_ && !committed_ && stillOurs()) ::unlink(path_.c_str());
}

bool PartialMovieFile::create() {
    if (lockedByRunningWriter(path_)) return false;
    std::error_code ignored;
    std::filesystem::remove(path_, ignored); // a leftover of an earlier crash
    // O_EXCL and O_NOFOLLOW: a link planted at the name is never followed.
    file_ = FileDescriptor(
        ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!file_.isOpen()) return false;
    created_ = true;
    identity_ = identityOf(file_.get());
    if (::flock(file_.get(), LOCK_EX | LOCK_NB) != 0) return false;
    lock_ = FileDescriptor(::fcntl(file_.get(), F_DUPFD_CLOEXEC, 0));
    return lock_.isOpen();
}

void PartialMovieFile::startWriteback(std::uint64_t end) {
    if (end - writebackStart_ < kWritebackStep) return;
    // Only a hint: a real write error is reported by the flush that follows.
    ::sync_file_range(fd(), static_cast<off_t>(writebackStart_),
                      static_cast<off_t>(end - writebackStart_), SYNC_FILE_RANGE_WRITE);
    writebackStart_ = end;
}

void PartialMovieFile::flushAndClose() {
    if (::fsync(fd()) != 0) throwLastSystemError();
    file_.close();
}

bool PartialMovieFile::moveTo(const std::filesystem::path& outputURL) {
    if (!stillOurs()) return false;
    struct stat existing {};
    if (::lstat(outputURL.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode))
        ::rmdir(outputURL.c_str());
    if (::rename(path_.c_str(), outputURL.c_str()) != 0) return false;
    committed_ = true;
    return true;
}

bool PartialMovieFile::stillOurs() const {
    return identityAt(path_) == identity_;
}

} // namespace reelmend
