// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/fetch_command_line.h"
#include "printer/discovery_place.h"

#include <functional>

namespace reelmend {

// Lists, for 5 seconds, the printers announcing themselves: name, model, address and serial.
// Returns the exit status: 0, also when none was heard; 1 when the port cannot be listened on.
int runDiscoverCommand(const FetchCommandLine& options, const DiscoveryPlace& place,
                       const std::function<bool()>& interrupted);

} // namespace reelmend
