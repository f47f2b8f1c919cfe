// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace reelmend {

// What a printer says of itself in the SSDP NOTIFY datagrams it sends every few seconds.
struct PrinterAnnouncement {
    std::string serial;    // USN: letters, digits, '-' and '_' only, so it can key files
    std::string host;      // Location: an IPv4 or IPv6 address literal, never a host name
    std::string name;      // DevName, as the user named the printer; may be empty
    std::string modelCode; // DevModel ("C11"); empty when missing or not a plain code
    bool lanOnly = false;  // DevConnect is "lan": the printer is in LAN only mode

    friend bool operator==(const PrinterAnnouncement&, const PrinterAnnouncement&) = default;
};

// The longest datagram, name and code read; anything sent on the network is outside input.
inline constexpr std::size_t kMaxAnnouncementSize = 8192;
inline constexpr std::size_t kMaxPrinterNameSize = 64;
inline constexpr std::size_t kMaxSerialSize = 64;
inline constexpr std::size_t kMaxModelCodeSize = 16;

// Reads one datagram: only "NOTIFY * HTTP/1.1" with the printers' NT header and both a serial
// and an address literal is an announcement; nothing for anything else. Header names are
// matched in any case and the first of a repeated header counts. The name loses its control
// characters, has bytes that are not UTF-8 replaced by U+FFFD and is cut to
// kMaxPrinterNameSize bytes on a character boundary; an over-long or odd serial, address or
// datagram refuses the whole datagram.
std::optional<PrinterAnnouncement> parseAnnouncement(std::string_view datagram);

// The printer model a code stands for ("C11" is "P1P"); an unknown code is its own name.
std::string_view modelName(std::string_view code);

} // namespace reelmend
