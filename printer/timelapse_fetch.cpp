// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/timelapse_fetch.h"

#include "engine/file_io.h"
#include "engine/no_replace_move.h"
#include "engine/output_name.h"
#include "printer/fetch_record.h"
#include "printer/ftps_session.h"
#include "printer/printer_error.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reelmend {
namespace {

namespace fs = std::filesystem;

// The descriptor serves two ends: files inside are opened and moved relative to it, and flushing
// it makes a rename last. O_DIRECTORY makes the open fail if the path is not a folder.
FileDescriptor openFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen()) throwLastSystemError();
    return fd;
}

} // namespace

// Built from the card's name, not the local one, so a later run finds the same partial even if the
// user-facing name has changed.
std::string partialDownloadName(const std::string& cardName) {
    return "." + cardName + ".part";
}

FetchedTimelapse
TimelapseFetch::fetch(const FetchRequest& request, const FetchProgress& progress,
                      const CancellationTest& isCancelled,
                      const std::function<void(const std::filesystem::path&)>& onPlaced) {
    const CardEntry& entry = request.timelapse.entry;
    // Both names become file names inside the folder, so they are checked before anything is
    // opened or created.
    if (!isSafeCardName(entry.name) || !isSafeCardName(request.localName))
        throw PrinterException(PrinterError::transferFailed, "unsafe name");
    const FileDescriptor folder = openFolder(request.outputFolder);
    const std::string hidden = partialDownloadName(entry.name);
    // No O_TRUNC: bytes from an earlier run must survive to be resumed. O_NOFOLLOW refuses a
    // symbolic link under the hidden name.
    FileDescriptor part(
        ::openat(folder.get(), hidden.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (!part.isOpen()) throwLastSystemError();
    // Another fetch writing the same download keeps it; this one gives up rather than mix bytes.
    if (::flock(part.get(), LOCK_EX | LOCK_NB) != 0)
        throw std::system_error(EBUSY, std::generic_category(), hidden);

    const std::string cardTime = cardTimeText(entry.modified);
    std::uint64_t offset = sizeBySeekingToEnd(part.get());
    const auto noted = record_.partial(entry.name);
    const bool sameFile = noted && noted->first == entry.size && noted->second == cardTime;
    // With 1,000 bytes noted and 400 on disk, an entry of 1,000 bytes and the same time resumes at
    // 400; another size or time, or no note, starts from 0.
    if (!sameFile || offset > entry.size) {
        if (::ftruncate(part.get(), 0) != 0) throwLastSystemError();
        offset = 0;
        // Noted after the cut: in the other order, a failed truncation would leave old bytes
        // described as the new file's.
        record_.notePartial(entry.name, entry.size, cardTime);
    }
    // Truncating does not move the file position, so it is set explicitly in both cases.
    if (::lseek(part.get(), static_cast<off_t>(offset), SEEK_SET) < 0) throwLastSystemError();

    FetchedTimelapse fetched;
    fetched.resumedFrom = offset;
    // A partial that is already complete skips the transfer and goes straight to the size check,
    // as does an empty file.
    if (offset < entry.size) {
        const FtpsSession::Progress downloaded = [&](std::uint64_t received) {
            if (progress && entry.size > 0)
                progress(FetchPhase::download,
                         static_cast<double>(received) / static_cast<double>(entry.size));
            return !(isCancelled && isCancelled());
        };
        session_.download(std::string(kTimelapseFolder) + entry.name, part.get(), offset,
                          downloaded);
    }
    const std::uint64_t size = sizeBySeekingToEnd(part.get());
    if (size != entry.size)
        throw PrinterException(PrinterError::transferFailed,
                               entry.name + ": " + std::to_string(size) + " of " +
                                   std::to_string(entry.size) + " bytes arrived");
    // The data is flushed before the rename, so the visible name does not reach the disk ahead of
    // the contents.
    if (::fsync(part.get()) != 0) throwLastSystemError();
    part.close();

    // The download takes its name, or the next free one; nothing already there is replaced.
    NoReplaceMethod method = NoReplaceMethod::renameNoReplace;
    const std::optional<std::string> placed =
        moveToFreeName(folder.get(), hidden, request.localName, method);
    if (!placed) throwLastSystemError();
    // Makes the new name itself durable before the record says the file was fetched.
    if (::fsync(folder.get()) != 0) throwLastSystemError();
    fetched.file = request.outputFolder / *placed;
    record_.addFetched(entry.name, entry.size, fetched.file);
    if (onPlaced) onPlaced(fetched.file);
    // Completes the phase even when no transfer ran or the size is zero, where the callback above
    // reports nothing.
    if (progress) progress(FetchPhase::download, 1.0);

    if (request.timelapse.kind == TimelapseKind::avi) {
        const ProgressCallback repairing = [&](double fraction) {
            if (progress) progress(FetchPhase::repair, fraction);
        };
        fetched.movie = repairer_.repair(fetched.file, freeMovieURL(fetched.file), repairing,
                                         isCancelled, {}, request.frameRate, request.title);
    }
    return fetched;
}

} // namespace reelmend
