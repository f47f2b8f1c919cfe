// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace reelmend {

// Makes SIGINT, SIGTERM, SIGHUP and SIGQUIT only raise a flag, so a running repair or share can
// stop cleanly at its next check and remove its unfinished file. A further signal while one is
// in progress changes nothing (it is stopping already); one while none is ends the program at
// once with status 130, as nothing of it is left on disk then.
void installInterruptHandlers();

// True once one of those signals has arrived.
bool interruptRequested() noexcept;

// Waits until fd has something to read, timeout has passed or one of those signals arrives,
// whichever comes first; a signal that arrived just before the call ends it at once too. fd
// may be -1 to wait for the other two only. True when fd is readable.
bool waitUnlessInterrupted(int fd, std::chrono::milliseconds timeout);

// Marks the time a repair or a share may have an unfinished file on disk.
class OutputInProgress {
public:
    OutputInProgress() noexcept;
    ~OutputInProgress();
    OutputInProgress(const OutputInProgress&) = delete;
    OutputInProgress& operator=(const OutputInProgress&) = delete;
};

} // namespace reelmend
