// SPDX-License-Identifier: GPL-3.0-or-later
// Every listener binds a loopback address on a port the system picks, and every datagram goes
// to it there: nothing is sent to or heard from the real network.
#include "printer/announcement_listener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <set>
#include <string>
#include <sys/socket.h>
#include <system_error>

namespace reelmend {
namespace {

using namespace std::chrono_literals;

std::string announcement(const std::string& serial, const std::string& name,
                         const std::string& padding = {}) {
    return "NOTIFY * HTTP/1.1\r\nHOST: 239.255.255.250:1990\r\nServer: UPnP/1.0\r\n"
           "Location: 192.0.2.42\r\nNT: urn:bambulab-com:device:3dprinter:1\r\n"
           "USN: " +
           serial + "\r\nDevModel.bambu.com: C12\r\nDevName.bambu.com: " + name +
           "\r\nDevConnect.bambu.com: lan\r\n" + padding + "\r\n";
}

// A socket of its own, so each sender has its own port as printers have their own address.
void sendTo(const std::string& address, std::uint16_t port, const std::string& datagram) {
    const bool v6 = address.find(':') != std::string::npos;
    const FileDescriptor sender(::socket(v6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    ASSERT_TRUE(sender.isOpen());
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (v6) {
        auto* to = reinterpret_cast<sockaddr_in6*>(&storage);
        to->sin6_family = AF_INET6;
        to->sin6_port = htons(port);
        ASSERT_EQ(inet_pton(AF_INET6, address.c_str(), &to->sin6_addr), 1);
        length = sizeof *to;
    } else {
        auto* to = reinterpret_cast<sockaddr_in*>(&storage);
        to->sin_family = AF_INET;
        to->sin_port = htons(port);
        ASSERT_EQ(inet_pton(AF_INET, address.c_str(), &to->sin_addr), 1);
        length = sizeof *to;
    }
    const ssize_t sent = sendto(sender.get(), datagram.data(), datagram.size(), 0,
                                reinterpret_cast<const sockaddr*>(&storage), length);
    ASSERT_EQ(sent, static_cast<ssize_t>(datagram.size())) << std::strerror(errno);
}

std::vector<PrinterAnnouncement> listenBriefly(AnnouncementListener& listener) {
    return listener.listen(200ms, [] { return false; });
}

TEST(AnnouncementListener, CollectsEachPrinterOnceAsItLastAnnouncedItself) {
    AnnouncementListener listener("127.0.0.1", 0);
    ASSERT_NE(listener.port(), 0);
    // Loopback queues each datagram at once; the socket keeps them until listen() reads.
    sendTo("127.0.0.1", listener.port(), announcement("SERIALA", "Old name"));
    sendTo("127.0.0.1", listener.port(), "\x16\x03\x01 not a datagram of any printer");
    sendTo("127.0.0.1", listener.port(), announcement("SERIALB", "Second"));
    sendTo("127.0.0.1", listener.port(), "M-SEARCH * HTTP/1.1\r\nST: ssdp:all\r\n\r\n");
    sendTo("127.0.0.1", listener.port(), announcement("SERIALA", "New name"));
    // Whole, but longer than any datagram read: passed over though it names a third printer.
    sendTo("127.0.0.1", listener.port(),
           announcement("SERIALC", "Too long", "X-Padding: " + std::string(9000, 'x') + "\r\n"));

    const auto printers = listenBriefly(listener);
    ASSERT_EQ(printers.size(), 2u);
    EXPECT_EQ(printers[0].serial, "SERIALA");
    EXPECT_EQ(printers[0].name, "New name");
    EXPECT_EQ(printers[0].host, "192.0.2.42");
    EXPECT_EQ(printers[0].modelCode, "C12");
    EXPECT_EQ(printers[1].serial, "SERIALB");
}

TEST(AnnouncementListener, ListensOnIPv6Too) {
    AnnouncementListener listener("::1", 0);
    sendTo("::1", listener.port(), announcement("SERIALA", "Six"));
    const auto printers = listenBriefly(listener);
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0].name, "Six");
}

// Linux hands each datagram sent to one address to one of the sockets sharing the port (the
// latest bound with SO_REUSEADDR alone, one picked by the sender's address with SO_REUSEPORT);
// only broadcasts, as printers send them, reach every listener.
TEST(AnnouncementListener, SharesThePortWithAnotherListener) {
    AnnouncementListener first("127.0.0.1", 0);
    std::set<std::string> heard;
    {
        AnnouncementListener second("127.0.0.1", first.port());
        for (const char* serial : {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"})
            sendTo("127.0.0.1", first.port(), announcement(serial, serial));
        auto printers = listenBriefly(first);
        for (auto& printer : listenBriefly(second)) printers.push_back(printer);
        for (const auto& printer : printers) heard.insert(printer.serial);
        EXPECT_EQ(printers.size(), 8u) << "each datagram reaches exactly one listener";
    }
    EXPECT_EQ(heard.size(), 8u);

    // Once the other listener is gone, this one hears everything again.
    sendTo("127.0.0.1", first.port(), announcement("S9", "S9"));
    const auto printers = listenBriefly(first);
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0].serial, "S9");
}

TEST(AnnouncementListener, StopsSoonAfterBeingCancelledWithWhatItHeard) {
    AnnouncementListener listener("127.0.0.1", 0);
    sendTo("127.0.0.1", listener.port(), announcement("SERIALA", "Heard"));
    const auto start = std::chrono::steady_clock::now();
    const auto printers =
        listener.listen(60s, [&] { return std::chrono::steady_clock::now() - start > 100ms; });
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0].serial, "SERIALA");
}

TEST(AnnouncementListener, RefusesWhatItCannotListenOn) {
    EXPECT_THROW(AnnouncementListener("printer.local", 0), std::invalid_argument);

    // A port held by a socket that does not share it.
    const FileDescriptor holder(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(holder.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(holder.get(), reinterpret_cast<sockaddr*>(&address), &length), 0);
    try {
        AnnouncementListener listener("127.0.0.1", ntohs(address.sin_port));
        FAIL() << "bound a port held by another socket";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), EADDRINUSE);
        EXPECT_NE(std::string(error.what()).find("127.0.0.1"), std::string::npos);
    }
}

} // namespace
} // namespace reelmend
