// SPDX-License-Identifier: GPL-3.0-or-later
#include "settle_tracker.h"

namespace reelmend {

// Follows each file from look to look to find when it has stopped changing. start makes the first
// look and marks files that have a movie; later looks go through observe, due lists what has
// settled, and the caller reports back through handled. Settling is measured between looks, so
// without a new observe no further file becomes due.
void SettleTracker::start(const FolderSnapshot& snapshot, Clock::time_point now,
                          const std::function<bool(const std::filesystem::path&)>& hasMovie) {
    observe(snapshot, now);
    for (auto& [file, entry] : entries_)
        if (entry.current && hasMovie(file)) entry.handled = entry.current;
}

void SettleTracker::observe(const FolderSnapshot& snapshot, Clock::time_point now) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A file that is gone is remembered only when it was handled, to know it again.
        if (!snapshot.contains(it->first) && !it->second.handled) {
            it = entries_.erase(it);
        } else {
            // The entry stays with its handled stamp, so the file is not due again if it returns
            // unchanged.
            if (!snapshot.contains(it->first)) it->second.current.reset();
            ++it;
        }
    }
    for (const auto& [file, stamp] : snapshot) {
        Entry& entry = entries_[file];
        // An empty current differs from any stamp, so a new or returning file starts its settle
        // time here.
        if (entry.current != stamp) {
            entry.current = stamp;
            entry.stableSince = now;
        }
        entry.lastSeen = now;
    }
}

std::vector<std::pair<std::filesystem::path, FileStamp>> SettleTracker::due() const {
    std::vector<std::pair<std::filesystem::path, FileStamp>> files;
    for (const auto& [file, entry] : entries_)
        if (waiting(entry) && entry.lastSeen - entry.stableSince >= settle_)
            files.emplace_back(file, *entry.current);
    return files;
}

void SettleTracker::handled(const std::filesystem::path& file, const FileStamp& stamp) {
    // Takes the stamp that was worked on, not the current one: if the file has changed since, the
    // two differ and it keeps waiting.
    entries_[file].handled = stamp;
}

std::optional<SettleTracker::Clock::time_point> SettleTracker::nextSettled() const {
    // With a settle time of 5 s, a file first found at 10 s gives 15 s. The result may already be
    // past when a file is due.
    std::optional<Clock::time_point> next;
    for (const auto& [file, entry] : entries_)
        if (waiting(entry) && (!next || entry.stableSince + settle_ < *next))
            next = entry.stableSince + settle_;
    return next;
}

} // namespace reelmend
