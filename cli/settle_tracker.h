// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace reelmend {

// What the watch compares to tell whether a file is still being written. The inode is left
// out on purpose: network shares may hand out new inode numbers for the same file.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The AVIs in the watched folder at one moment.
using FolderSnapshot = std::map<std::filesystem::path, FileStamp>;

// Decides which files the watch repairs, and when. A file is due once two looks at least the
// settle time apart found it with the same stamp, so a file still growing is never due; after
// its repair, or its failure, it is due again only once its stamp changes and settles anew.
// That holds for a file that goes away and comes back too (a card taken out and put back in):
// the same stamp means the same file. Times come from the caller, so tests use their own.
class SettleTracker {
public:
    using Clock = std::chrono::steady_clock;

    explicit SettleTracker(Clock::duration settle)
        : settle_(settle) {}

    // The first look: a file for which hasMovie holds is taken as repaired already.
    void start(const FolderSnapshot& snapshot, Clock::time_point now,
               const std::function<bool(const std::filesystem::path&)>& hasMovie);
    // A later look.
    void observe(const FolderSnapshot& snapshot, Clock::time_point now);

    // The files to repair now, in name order, each with the stamp it settled with.
    std::vector<std::pair<std::filesystem::path, FileStamp>> due() const;
    // Records that a file due with stamp was repaired or failed; either way it waits for a
    // change.
    void handled(const std::filesystem::path& file, const FileStamp& stamp);

    // When a look could next find a file due; nullopt while no file waits to settle.
    std::optional<Clock::time_point> nextSettled() const;

private:
    struct Entry {
        std::optional<FileStamp> current; // nullopt while the file is gone
        Clock::time_point stableSince{};  // the first look that found current
        Clock::time_point lastSeen{};     // the latest look that found current
        std::optional<FileStamp> handled; // the stamp it was repaired, failed or found done with
    };

    static bool waiting(const Entry& entry) {
        return entry.current && entry.current != entry.handled;
    }

    Clock::duration settle_;
    std::map<std::filesystem::path, Entry> entries_;
};

} // namespace reelmend
