// SPDX-License-Identifier: GPL-3.0-or-later
#include "interrupt_flag.h"

#include "cli/exit_status.h"

#include <algorithm>
#include <csignal>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace reelmend {
namespace {

constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t writing = 0;

void raiseInterruptFlag(int) {
    if (interrupted != 0 && writing == 0) ::_exit(kExitInterrupted);
    interrupted = 1;
}

} // namespace

void installInterruptHandlers() {
    struct sigaction action {};
    action.sa_handler = raiseInterruptFlag;
    sigemptyset(&action.sa_mask);
    // One handler at a time, whichever of the signals comes.
    for (const int signal : kInterruptSignals) sigaddset(&action.sa_mask, signal);
    // Restarting keeps slow reads and writes from failing with EINTR; the flag is polled anyway.
    action.sa_flags = SA_RESTART;
    for (const int signal : kInterruptSignals) ::sigaction(signal, &action, nullptr);
}

bool interruptRequested() noexcept {
    return interrupted != 0;
}

bool waitUnlessInterrupted(int fd, std::chrono::milliseconds timeout) {
    // The signals stay blocked from the check of the flag until ppoll unblocks them, so one
    // cannot slip in between and leave the wait to run its full time.
    sigset_t blocked;
    sigset_t previous;
    sigemptyset(&blocked);
    for (const int signal : kInterruptSignals) sigaddset(&blocked, signal);
    ::pthread_sigmask(SIG_BLOCK, &blocked, &previous);
    bool readable = false;
    if (interrupted == 0) {
        timeout = std::max(timeout, std::chrono::milliseconds(0));
        const auto seconds = std::chrono::floor<std::chrono::seconds>(timeout);
        const timespec wait{static_cast<time_t>(seconds.count()),
                            static_cast<long>((timeout - seconds).count() * 1'000'000)};
        pollfd ready{fd, POLLIN, 0};
        readable = ::ppoll(&ready, 1, &wait, &previous) > 0 && (ready.revents & POLLIN) != 0;
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return readable;
}

OutputInProgress::OutputInProgress() noexcept {
    writing = 1;
}

OutputInProgress::~OutputInProgress() {
    writing = 0;
}

} // namespace reelmend
