// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/fetch_command_line.h"

#include <cstdint>
#include <functional>
#include <string>

namespace reelmend {

// Where --discover listens: every address on the printers' port, unless the environment names
// another place (REELMEND_DISCOVERY_ADDRESS=ADDRESS:PORT), as the tests do to hear only
// loopback.
struct DiscoveryPlace {
    std::string address = "0.0.0.0";
    std::uint16_t port = 2021;
};
// Nothing changes for a value that is not ADDRESS:PORT.
DiscoveryPlace discoveryPlace(const char* environmentValue);

// Lists, for 5 seconds, the printers announcing themselves: name, model, address and serial.
// Returns the exit status: 0, also when none was heard; 1 when the port cannot be listened on.
int runDiscoverCommand(const FetchCommandLine& options, const DiscoveryPlace& place,
                       const std::function<bool()>& interrupted);

} // namespace reelmend
