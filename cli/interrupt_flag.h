#pragma once

namespace reelmend {

// Makes SIGINT and SIGTERM only raise a flag, so a running repair can stop cleanly at the next
// frame. A second signal of the same kind then ends the program the usual way.
void installInterruptHandlers();

// True once SIGINT or SIGTERM has arrived.
bool interruptRequested() noexcept;

} // namespace reelmend
