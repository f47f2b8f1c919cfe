// SPDX-License-Identifier: GPL-3.0-or-later
#include "watch_command.h"

#include "cli/input_expansion.h"
#include "cli/interrupt_flag.h"
#include "cli/progress_bar.h"
#include "cli/settle_tracker.h"
#include "engine/output_name.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace reelmend {
namespace {

namespace fs = std::filesystem;
using Clock = SettleTracker::Clock;

// Reports of files written, moved in and folders created, under every folder it is told of.
// Without inotify (or past its limits) it stays silent, and the periodic look does the work.
class ChangeReports {
public:
    // IN_NONBLOCK lets discard stop once the queue is empty instead of waiting for the next
    // report; IN_CLOEXEC keeps the descriptor out of programs started by exec.
    ChangeReports()
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~ChangeReports() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    ChangeReports(const ChangeReports&) = delete;
    ChangeReports& operator=(const ChangeReports&) = delete;

    int fd() const noexcept { return fd_; }

    // Adding a folder watched already only renews its watch.
    void watch(const fs::path& folder) {
        // A failed watch is ignored: changes in that folder are then found by the periodic look
        // alone.
        if (fd_ >= 0)
            ::inotify_add_watch(fd_, folder.c_str(),
                                IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_ONLYDIR);
    }

    // Reads the reports waiting; the next look at the folder finds what they were about.
    void discard() {
        // The kernel fills the buffer with inotify_event records, hence the alignment. Their
        // contents are not examined.
        alignas(inotify_event) std::array<char, 16384> buffer{};
        while (fd_ >= 0 && ::read(fd_, buffer.data(), buffer.size()) > 0) {
        }
    }

private:
    int fd_;
};

// The movie names taken in each output folder, read once per folder.
class MovieNames {
public:
    explicit MovieNames(const std::optional<fs::path>& outputFolder)
        : outputFolder_(outputFolder) {}

    // Answers from the names as they were when the folder was first read, so movies made later do
    // not count. An unreadable folder gives no names and so no movie.
    bool hasMovie(const fs::path& avi) {
        const fs::path folder = outputFolder_ ? *outputFolder_ : avi.parent_path();
        auto [names, unread] = names_.try_emplace(folder);
        if (unread) {
            std::error_code error;
            // An AVI given by bare name has an empty parent path, which stands for the current
            // folder.
            fs::directory_iterator entries(folder.empty() ? "." : folder, error);
            for (; !error && entries != fs::directory_iterator(); entries.increment(error))
                names->second.push_back(entries->path().filename().string());
        }
        const std::string stem = avi.stem().string();
        return std::any_of(names->second.begin(), names->second.end(), [&](const auto& name) {
            return movieNameKind(name, stem) != MovieNameKind::none;
        });
    }

private:
    std::optional<fs::path> outputFolder_;
    std::map<fs::path, std::vector<std::string>> names_;
};

// Repairs the AVIs of one folder as they settle. look() takes a snapshot, SettleTracker decides
// from the snapshots which files are due, RepairReporter repairs them, and ChangeReports only cuts
// the wait between looks short.
class Watch {
public:
    // Keeps references to options and context, so both must outlive the Watch; options.inputs must
    // not be empty.
    Watch(const CommandLine& options, const RepairCommandContext& context)
        : options_(options)
        , context_(context)
        , root_(options.inputs.front())
        , reporter_(options, context)
        , tracker_(options.settle) {}

    // The status depends on when the signal is noticed: right after a repair it is
    // kExitInterrupted, but at the head of the loop or after a wait it is kExitSuccess. A watched
    // folder that cannot be read ends the run with kExitSomeFailed, at the start or later.
    int run() {
        std::optional<FolderSnapshot> snapshot = look();
        if (!snapshot) return kExitSomeFailed;
        MovieNames movies(options_.outputFolder);
        tracker_.start(*snapshot, Clock::now(),
                       [&movies](const fs::path& avi) { return movies.hasMovie(avi); });
        Clock::time_point nextLook = Clock::now() + options_.settle;
        while (!context_.interrupted()) {
            for (const auto& [file, stamp] : tracker_.due()) {
                reporter_.repair(file, progressLabel(0, 0, file));
                // Passes on the stamp from before the repair, not one the file may have taken on
                // meanwhile.
                tracker_.handled(file, stamp);
                if (context_.interrupted()) return kExitInterrupted;
            }
            // With a look due in 10 seconds and a file settling in 4, the wait is 4 seconds.
            const Clock::time_point deadline =
                std::min(nextLook, tracker_.nextSettled().value_or(nextLook));
            // Rounded up, because 0.4 ms cut to 0 would wake the loop before the deadline and make
            // it spin.
            const auto timeout =
                std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            // The queue is emptied before the look, so a change made during the scan leaves a new
            // report and ends the next wait early.
            if (waitUnlessInterrupted(reports_.fd(), timeout)) reports_.discard();
            if (context_.interrupted()) break;
            snapshot = look();
            if (!snapshot) return kExitSomeFailed;
            tracker_.observe(*snapshot, Clock::now());
            nextLook = Clock::now() + options_.settle;
        }
        return kExitSuccess;
    }

private:
    // Scans the folder, keeps every folder in it watched, and says once about each subfolder
    // that cannot be read. Nullopt, said on err, when the watched folder cannot be read.
    std::optional<FolderSnapshot> look() {
        const FolderScan scan = scanFolder(root_);
        for (const auto& [folder, error] : scan.unreadable) {
            const std::string problem = unreadableFolderText(folder, error).translated();
            if (folder == root_) {
                say("reelmend-repair: " + problem);
                return std::nullopt;
            }
            // The text itself is the key, so a subfolder that later fails for another reason is
            // mentioned again.
            if (problemsSaid_.insert(problem).second) say(problem);
        }
        // Repeated at every look, so that subfolders created since the last one are watched too.
        for (const fs::path& folder : scan.folders) reports_.watch(folder);
        FolderSnapshot snapshot;
        for (const fs::path& file : scan.files) {
            struct stat status {};
            // The file may have gone since the scan; it is then left out of the snapshot.
            if (::stat(file.c_str(), &status) != 0) continue;
            // The time is in nanoseconds: 5 s and 250 ns give 5,000,000,250. The LL factor keeps
            // the product in 64 bits.
            snapshot[file] = {static_cast<std::uint64_t>(status.st_size),
                              status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
        }
        return snapshot;
    }

    // Flushes because err may be a buffered stream, and the loop can then wait a long time.
    void say(const std::string& line) const {
        std::fputs((line + "\n").c_str(), context_.err);
        std::fflush(context_.err);
    }

    const CommandLine& options_;
    const RepairCommandContext& context_;
    fs::path root_;
    RepairReporter reporter_;
    SettleTracker tracker_;
    ChangeReports reports_;
    std::set<std::string> problemsSaid_;
};

} // namespace

// The temporary Watch lives until run returns, and then closes its inotify descriptor.
int runWatchCommand(const CommandLine& options, const RepairCommandContext& context) {
    return Watch(options, context).run();
}

} // namespace reelmend
