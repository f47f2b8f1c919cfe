#include "interrupt_flag.h"

#include <csignal>
#include <signal.h>

namespace reelmend {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void raiseInterruptFlag(int) {
    interrupted = 1;
}

} // namespace

void installInterruptHandlers() {
    struct sigaction action {};
    action.sa_handler = raiseInterruptFlag;
    sigemptyset(&action.sa_mask);
    // Restarting keeps slow reads and writes from failing with EINTR; the flag is polled anyway.
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

bool interruptRequested() noexcept {
    return interrupted != 0;
}

} // namespace reelmend
