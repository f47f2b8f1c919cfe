// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/file_io.h"
#include "printer/printer_announcement.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace reelmend {

// The port printers send their announcements to, as broadcasts.
inline constexpr std::uint16_t kAnnouncementPort = 2021;

// Hears the printers that announce themselves on the local network. Listening needs no
// privileges and sends nothing. Several listeners may share the port (SO_REUSEADDR and
// SO_REUSEPORT), so the app, the tool and other software can listen at once: each of them
// hears every broadcast, while a datagram sent to one address reaches only one of them.
//
// The port's multicast group is not joined, so announcements sent only to a group (some
// printers send to 239.255.255.250:1990 too) are not heard; every printer also broadcasts to
// kAnnouncementPort.
class AnnouncementListener {
public:
    // Binds at once, so datagrams that arrive before listen() are kept for it. address is an
    // IPv4 or IPv6 literal: tests bind "127.0.0.1" on a port of their own and never hear the
    // real network. Throws std::invalid_argument for an address that is no literal and
    // std::system_error (with errno) when no socket can be bound there, for example when the
    // port is held by a program that did not allow sharing it.
    explicit AnnouncementListener(const std::string& address = "0.0.0.0",
                                  std::uint16_t port = kAnnouncementPort);

    // The port bound: the one chosen by the system when 0 was given.
    std::uint16_t port() const noexcept { return port_; }

    // Collects announcements for duration, or until cancelled() says so (asked at least every
    // 250 ms): each printer once, by serial, as it last announced itself, in the order first
    // heard. Anything that is no printer's announcement is passed over. Throws std::system_error
    // when the socket fails.
    std::vector<PrinterAnnouncement> listen(std::chrono::milliseconds duration,
                                            const std::function<bool()>& cancelled);

private:
    FileDescriptor socket_;
    std::uint16_t port_ = 0;
};

} // namespace reelmend
