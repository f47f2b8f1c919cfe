// SPDX-License-Identifier: GPL-3.0-or-later
#include "partial_movie_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reelmend {
namespace {

// Writing back every few MiB while copying keeps the final flush short, so a durable movie
// costs little more than a plain copy.
constexpr std::uint64_t kWritebackStep = 8 << 20;
// Temporary names tried before giving up: each one taken is held by a running writer or by
// something that cannot be removed.
constexpr int kTemporaryNameAttempts = 16;
constexpr std::size_t kDefaultNameMax = 255;

std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

bool isUTF8Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string temporaryMovieName(const std::string& outputName, int attempt, std::size_t nameMax) {
    std::string suffix;
    if (attempt > 0) suffix.append(".").append(std::to_string(attempt + 1));
    suffix.append(".partial");
    std::string name = outputName;
    if (name.size() + suffix.size() > nameMax) {
        // The hash keeps two long names that start alike apart.
        std::array<char, 16> hash{};
        const int hashLength = std::snprintf(hash.data(), hash.size(), "~%08x", fnv1a(outputName));
        const std::size_t room = suffix.size() + static_cast<std::size_t>(hashLength);
        std::size_t keep = nameMax > room ? nameMax - room : 0;
        while (keep > 0 && isUTF8Continuation(outputName[keep])) --keep;
        name.resize(keep);
        name.append(hash.data());
    }
    name.append(suffix);
    return name;
}

PartialMovieFile::PartialMovieFile(std::filesystem::path outputURL,
                                   std::optional<FileIdentity> protectedFile, MoveMethod method)
    : outputURL_(std::move(outputURL))
    , protectedFile_(protectedFile)
    , method_(method) {}

PartialMovieFile::~PartialMovieFile() {
    file_.closeQuietly();
    if (created_ && !committed_ && stillOurs())
        ::unlinkat(folder_.get(), temporaryName_.c_str(), 0);
}

std::optional<FileIdentity> PartialMovieFile::identityInFolder(const std::string& name) const {
    struct stat info {};
    if (::fstatat(folder_.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

bool PartialMovieFile::create() {
    std::filesystem::path folder = outputURL_.parent_path();
    if (folder.empty()) folder = ".";
    folder_ = FileDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_.isOpen()) return false;
    const std::string outputName = outputURL_.filename().string();
    if (outputName.empty()) return false;
    if (protectedFile_ && identityInFolder(outputName) == protectedFile_) return false;

    const long limit = ::fpathconf(folder_.get(), _PC_NAME_MAX);
    const std::size_t nameMax = limit > 0 ? static_cast<std::size_t>(limit) : kDefaultNameMax;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const std::string name = temporaryMovieName(outputName, attempt, nameMax);
        const std::optional<FileIdentity> existing = identityInFolder(name);
        if (existing && existing == protectedFile_) continue;
        if (existing) {
            // A running writer holds its file locked; anything else there is a leftover of an
            // earlier crash, removed if it can be.
            const FileDescriptor other(
                ::openat(folder_.get(), name.c_str(),
                         O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
            if (other.isOpen() && ::flock(other.get(), LOCK_EX | LOCK_NB) != 0 &&
                errno == EWOULDBLOCK)
                continue;
            ::unlinkat(folder_.get(), name.c_str(), 0);
        }
        // O_EXCL and O_NOFOLLOW: a link planted at the name is never followed.
        file_ = FileDescriptor(::openat(folder_.get(), name.c_str(),
                                        O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (!file_.isOpen()) {
            if (errno == EEXIST) continue; // what was there could not be removed
            return false;
        }
        temporaryName_ = name;
        created_ = true;
        identity_ = identityOf(file_.get());
        if (::flock(file_.get(), LOCK_EX | LOCK_NB) != 0) return false;
        lock_ = FileDescriptor(::fcntl(file_.get(), F_DUPFD_CLOEXEC, 0));
        return lock_.isOpen();
    }
    return false;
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

std::optional<std::filesystem::path> PartialMovieFile::moveIntoPlace() {
    if (!stillOurs()) return std::nullopt;
    const std::optional<std::string> name =
        moveToFreeName(folder_.get(), temporaryName_, outputURL_.filename().string(), method_);
    if (!name) return std::nullopt;
    committed_ = true;
    // Makes the new name itself durable, so a crash right after a repair cannot lose the movie;
    // best effort, as the movie itself is already complete.
    ::fsync(folder_.get());
    return folderPath() / *name;
}

std::filesystem::path PartialMovieFile::folderPath() const {
    const std::filesystem::path original = outputURL_.parent_path();
    if (identityAt(original.empty() ? "." : original) == identityOf(folder_.get())) return original;
    // The folder was renamed or moved: the kernel knows where it is now.
    std::error_code error;
    const std::filesystem::path now =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folder_.get()), error);
    if (error || now.empty() || now.string().ends_with(" (deleted)")) return original;
    return now;
}

bool PartialMovieFile::stillOurs() const {
    return identityInFolder(temporaryName_) == identity_;
}

} // namespace reelmend
