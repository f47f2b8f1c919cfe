// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printer/announcement_listener.h"

#include <cstdint>
#include <string>

namespace reelmend {

// Where to listen for announcements: every address on the printers' port, unless the
// environment names another place (REELMEND_DISCOVERY_ADDRESS=ADDRESS:PORT), as the tests do to
// hear only loopback.
struct DiscoveryPlace {
    std::string address = "0.0.0.0";
    std::uint16_t port = kAnnouncementPort;
};
// Nothing changes for a value that is not ADDRESS:PORT.
DiscoveryPlace discoveryPlace(const char* environmentValue);

} // namespace reelmend
