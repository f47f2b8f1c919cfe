// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Printers announcing themselves, as they broadcast on the network, sent to a port on
// 127.0.0.1 only: the sheets and tools under test listen there (REELMEND_DISCOVERY_ADDRESS).

#include "engine/file_io.h"

#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>

namespace reelmend::test {

struct AnnouncedPrinter {
    std::string serial;
    std::string name;
    std::string modelCode; // "C12" is a P1S
    std::string host;      // what the printer says its address is
};

// The datagram a printer sends.
inline std::string printerAnnouncement(const AnnouncedPrinter& printer) {
    return "NOTIFY * HTTP/1.1\r\nHOST: 239.255.255.250:1990\r\nServer: UPnP/1.0\r\n"
           "Location: " +
           printer.host +
           "\r\nNT: urn:bambulab-com:device:3dprinter:1\r\n"
           "USN: " +
           printer.serial + "\r\nDevModel.bambu.com: " + printer.modelCode +
           "\r\nDevName.bambu.com: " + printer.name + "\r\nDevConnect.bambu.com: lan\r\n\r\n";
}

inline sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Sends the announcement to 127.0.0.1:port.
inline void announce(std::uint16_t port, const AnnouncedPrinter& printer) {
    const FileDescriptor sender(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!sender.isOpen()) throw std::runtime_error("no UDP socket");
    const std::string datagram = printerAnnouncement(printer);
    const sockaddr_in to = loopback(port);
    ::sendto(sender.get(), datagram.data(), datagram.size(), 0,
             reinterpret_cast<const sockaddr*>(&to), sizeof to);
}

// A UDP port on 127.0.0.1 that was free at the time of the call.
inline std::uint16_t freeLoopbackUdpPort() {
    const FileDescriptor probe(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (!probe.isOpen() ||
        ::bind(probe.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(probe.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free UDP port on 127.0.0.1");
    return ntohs(address.sin_port);
}

} // namespace reelmend::test
