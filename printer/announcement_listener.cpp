// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/announcement_listener.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <system_error>
#include <unordered_map>

namespace reelmend {
namespace {

// A flood of made-up serials grows the list no further than this.
constexpr std::size_t kMaxPrinters = 1024;
// Datagrams read in one go before the time and cancellation are looked at again.
constexpr int kMaxDatagramsPerWake = 64;
// Bounds how long a single wait in listen() can hold up a cancellation.
constexpr std::chrono::milliseconds kCancelCheckInterval{250};

// errno is read here, so call this straight after the failing call, before another one can change
// it.
[[noreturn]] void throwErrno(const std::string& what) {
    throw std::system_error(errno, std::system_category(), what);
}

void enable(int fd, int level, int option, const char* name) {
    const int on = 1;
    if (setsockopt(fd, level, option, &on, sizeof on) != 0)
        throwErrno(std::string("Cannot set ") + name);
}

} // namespace

AnnouncementListener::AnnouncementListener(const std::string& address, std::uint16_t port) {
    // This storage is large enough and suitably aligned for both address families; v4 and v6 are
    // two views of the same bytes, and the family set below says which one holds.
    sockaddr_storage storage{};
    socklen_t length = 0;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        length = sizeof(sockaddr_in);
    } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        length = sizeof(sockaddr_in6);
    } else {
        throw std::invalid_argument("Not an IP address to listen on: " + address);
    }

    const std::string where = address + " port " + std::to_string(port);
    // Close-on-exec keeps the socket from leaking into programs started later. socket_ is already
    // a complete member, so its destructor runs if a later step throws.
    socket_ = FileDescriptor(::socket(storage.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!socket_.isOpen()) throwErrno("Cannot open a socket to listen on " + where);
    // Either option lets this socket share the port with listeners that set the same one.
    enable(socket_.get(), SOL_SOCKET, SO_REUSEADDR, "SO_REUSEADDR");
    // Both options have to be set before bind, which is where the system decides whether the port
    // may be shared.
    enable(socket_.get(), SOL_SOCKET, SO_REUSEPORT, "SO_REUSEPORT");
    if (bind(socket_.get(), reinterpret_cast<const sockaddr*>(&storage), length) != 0)
        throwErrno("Cannot listen on " + where);

    // getsockname takes the room available and returns the size used, so length must be set back
    // to the full storage first.
    length = sizeof storage;
    if (getsockname(socket_.get(), reinterpret_cast<sockaddr*>(&storage), &length) != 0)
        throwErrno("Cannot read the port bound on " + where);
    port_ = ntohs(storage.ss_family == AF_INET ? v4->sin_port : v6->sin6_port);
}

std::vector<PrinterAnnouncement>
AnnouncementListener::listen(std::chrono::milliseconds duration,
                             const std::function<bool()>& cancelled) {
    using Clock = std::chrono::steady_clock;
    // A steady clock keeps the deadline right when the system time is changed. With a duration of
    // zero or less the loop ends at once, and datagrams already waiting stay unread.
    const Clock::time_point deadline = Clock::now() + duration;
    std::vector<PrinterAnnouncement> printers;
    std::unordered_map<std::string, std::size_t> indexBySerial;
    // One byte more than the longest datagram read, so a longer one shows as such.
    std::array<char, kMaxAnnouncementSize + 1> buffer{};

    // An empty function is allowed and means no cancellation; calling it would throw.
    while (!(cancelled && cancelled())) {
        // Rounding up keeps the last fraction of a millisecond from becoming a zero timeout, which
        // would make poll spin until the deadline.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        pollfd watched{socket_.get(), POLLIN, 0};
        // With 600 ms on a quiet port the waits are 250, 250 and 100 ms. The cap also keeps a long
        // duration within the int that poll takes.
        const int ready =
            poll(&watched, 1, static_cast<int>(std::min(left, kCancelCheckInterval).count()));
        if (ready < 0) {
            if (errno == EINTR) continue;
            throwErrno("Cannot wait for printer announcements");
        }
        if (ready == 0) continue;

        for (int i = 0; i < kMaxDatagramsPerWake; ++i) {
            // MSG_TRUNC makes recv tell the datagram's whole size even when it was cut.
            const ssize_t size =
                recv(socket_.get(), buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC);
            // poll can report a datagram that is gone by the time it is read, so the read must not
            // block. EAGAIN means the queue is drained and it is time to wait again.
            if (size < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                if (errno == EINTR) continue;
                throwErrno("Cannot read a printer announcement");
            }
            const auto whole = static_cast<std::size_t>(size);
            // size can exceed the buffer because of MSG_TRUNC, so this test must come before the
            // view below, which would otherwise reach past the bytes received.
            if (whole > kMaxAnnouncementSize) continue;
            auto announcement = parseAnnouncement(std::string_view(buffer.data(), whole));
            if (!announcement) continue;
            const auto known = indexBySerial.find(announcement->serial);
            if (known != indexBySerial.end()) {
                // Replacing in place keeps the printer's position from when it was first heard,
                // and still works once the list is full.
                printers[known->second] = std::move(*announcement);
            } else if (printers.size() < kMaxPrinters) {
                // The index is recorded before the announcement is moved from, while its serial is
                // still intact and size() is still the position it will take.
                indexBySerial.emplace(announcement->serial, printers.size());
                printers.push_back(std::move(*announcement));
            }
        }
    }
    return printers;
}

} // namespace reelmend
