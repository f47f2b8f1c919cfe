// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the announcement reader as anyone on the local network could send
// them. What it accepts must be fit to print, to put in JSON and to key files: a plain serial,
// an address literal, a clean name; and reading the announcement written back out must give
// the same announcement. Anything else (a crash, a sanitizer report, an exception) is a finding.
#include "printer/printer_announcement.h"

#include <arpa/inet.h>
#include <cstdint>
#include <cstdlib>
#include <netinet/in.h>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view datagram(reinterpret_cast<const char*>(data), size);
    const auto announcement = reelmend::parseAnnouncement(datagram);
    if (!announcement) return 0;

    if (announcement->serial.empty() || announcement->serial.size() > reelmend::kMaxSerialSize ||
        announcement->serial.find_first_of("/.\\ ") != std::string::npos)
        std::abort();
    in6_addr address{};
    if (inet_pton(AF_INET, announcement->host.c_str(), &address) != 1 &&
        inet_pton(AF_INET6, announcement->host.c_str(), &address) != 1)
        std::abort();
    if (announcement->name.size() > reelmend::kMaxPrinterNameSize ||
        announcement->modelCode.size() > reelmend::kMaxModelCodeSize)
        std::abort();
    for (const char c : announcement->name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
    if (reelmend::modelName(announcement->modelCode).empty() != announcement->modelCode.empty())
        std::abort();

    // A cleaned name has nothing left to clean: no controls and no bytes that are not UTF-8.
    const std::string written =
        "NOTIFY * HTTP/1.1\r\nNT: urn:bambulab-com:device:3dprinter:1\r\nUSN: " +
        announcement->serial + "\r\nLocation: " + announcement->host +
        "\r\nDevName.bambu.com: " + announcement->name +
        "\r\nDevModel.bambu.com: " + announcement->modelCode +
        "\r\nDevConnect.bambu.com: " + (announcement->lanOnly ? "lan" : "cloud") + "\r\n\r\n";
    if (reelmend::parseAnnouncement(written) != announcement) std::abort();
    return 0;
}
