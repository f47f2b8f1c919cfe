// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace reelmend {

// Makes SIGINT, SIGTERM, SIGHUP and SIGQUIT only raise a flag, so a running repair can stop
// cleanly at its next check and remove its unfinished movie. A further signal while a repair is
// in progress changes nothing (the repair is stopping already); one while none is ends the
// program at once with status 130, as nothing of it is left on disk then.
void installInterruptHandlers();

// True once one of those signals has arrived.
bool interruptRequested() noexcept;

// Waits until fd has something to read, timeout has passed or one of those signals arrives,
// whichever comes first; a signal that arrived just before the call ends it at once too. fd
// may be -1 to wait for the other two only. True when fd is readable.
bool waitUnlessInterrupted(int fd, std::chrono::milliseconds timeout);

// Marks the time a repair may have an unfinished movie on disk.
class RepairInProgress {
public:
    RepairInProgress() noexcept;
    ~RepairInProgress();
    RepairInProgress(const RepairInProgress&) = delete;
    RepairInProgress& operator=(const RepairInProgress&) = delete;
};

} // namespace reelmend
