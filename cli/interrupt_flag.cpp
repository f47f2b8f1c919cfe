#include "interrupt_flag.h"

#include <csignal>
#include <signal.h>
#include <unistd.h>

namespace reelmend {
namespace {

constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kExitInterrupted = 130;

volatile std::sig_atomic_t interrupted = 0;
volatile std::sig_atomic_t repairing = 0;

void raiseInterruptFlag(int) {
    if (interrupted != 0 && repairing == 0) ::_exit(kExitInterrupted);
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

RepairInProgress::RepairInProgress() noexcept {
    repairing = 1;
}

RepairInProgress::~RepairInProgress() {
    repairing = 0;
}

} // namespace reelmend
