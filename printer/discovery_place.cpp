// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/discovery_place.h"

#include <charconv>
#include <string_view>

namespace reelmend {

// Splits the value at its last colon and fills the result only once the port has passed its
// checks, so a null or malformed value leaves both defaults in place.
DiscoveryPlace discoveryPlace(const char* environmentValue) {
    DiscoveryPlace place;
    if (!environmentValue) return place;
    const std::string_view value(environmentValue);
    const std::size_t colon = value.rfind(':');
    if (colon == std::string_view::npos || colon == 0) return place;
    unsigned port = 0;
    const std::string_view digits = value.substr(colon + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc{} || end != digits.data() + digits.size() || port == 0 || port > 65535)
        return place;
    // Brackets come off an IPv6 address: "[::1]:5000" gives "::1" and 5000. A bare "[]" is too
    // short for this and stays as it is.
    std::string_view address = value.substr(0, colon);
    if (address.size() > 2 && address.front() == '[' && address.back() == ']')
        address = address.substr(1, address.size() - 2);
    place.address = std::string(address);
    place.port = static_cast<std::uint16_t>(port);
    return place;
}

} // namespace reelmend
