// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/printer_announcement.h"

#include "engine/utf8.h"

#include <algorithm>
#include <arpa/inet.h>
#include <array>
#include <cstdint>
#include <netinet/in.h>
#include <utility>

namespace reelmend {
namespace {

constexpr std::string_view kPrinterType = "urn:bambulab-com:device:3dprinter:1";

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Serials and model codes end up in file names and records: plain words only.
bool isPlainWord(std::string_view text, std::size_t maxSize) {
    return !text.empty() && text.size() <= maxSize &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
           });
}

// The address in its usual spelling, or nothing when text is no IPv4 or IPv6 literal.
std::optional<std::string> addressLiteral(std::string_view text) {
    if (text.empty() || text.size() >= INET6_ADDRSTRLEN) return std::nullopt;
    const std::string terminated(text);
    std::array<unsigned char, sizeof(in6_addr)> address{};
    std::array<char, INET6_ADDRSTRLEN> spelt{};
    for (const int family : {AF_INET, AF_INET6}) {
        if (inet_pton(family, terminated.c_str(), address.data()) == 1 &&
            inet_ntop(family, address.data(), spelt.data(), spelt.size()) != nullptr)
            return std::string(spelt.data());
    }
    return std::nullopt;
}

// The code point starting at text[at] and its length in bytes, or nothing for bytes that are
// not well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
std::optional<std::pair<char32_t, std::size_t>> decodeUtf8(std::string_view text, std::size_t at) {
    const std::size_t length = utf8SequenceLength(text.substr(at));
    if (length == 0) return std::nullopt;
    return std::pair{utf8CodePoint(text.substr(at, length)), length};
}

// Characters that move the cursor, end a line or turn the writing direction when the name is
// printed on a terminal.
bool isControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x2028 || point == 0x2029 ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

// The name fit to print and to put in JSON: controls become spaces, bytes that are not UTF-8
// become U+FFFD, blanks at either end go, and it is cut on a character boundary.
std::string cleanName(std::string_view raw) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string name;
    std::size_t at = 0;
    while (at < raw.size()) {
        const auto decoded = decodeUtf8(raw, at);
        std::string_view piece = kReplacement;
        std::size_t length = 1;
        if (decoded) {
            length = decoded->second;
            piece = isControl(decoded->first) ? std::string_view(" ") : raw.substr(at, length);
        }
        if (name.size() + piece.size() > kMaxPrinterNameSize) break;
        name += piece;
        at += length;
    }
    return std::string(trimmed(name));
}

} // namespace

std::optional<PrinterAnnouncement> parseAnnouncement(std::string_view datagram) {
    if (datagram.size() > kMaxAnnouncementSize) return std::nullopt;

    // The value of each header the parser reads; the first of a repeated header counts.
    std::optional<std::string_view> type, serial, location, name, model, connection;
    const std::pair<std::string_view, std::optional<std::string_view>*> wanted[] = {
        {"NT", &type},
        {"USN", &serial},
        {"Location", &location},
        {"DevName.bambu.com", &name},
        {"DevModel.bambu.com", &model},
        {"DevConnect.bambu.com", &connection}};

    bool firstLine = true;
    while (!datagram.empty()) {
        const std::size_t end = datagram.find('\n');
        std::string_view line = datagram.substr(0, end);
        datagram = end == std::string_view::npos ? std::string_view() : datagram.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (firstLine) {
            if (trimmed(line) != "NOTIFY * HTTP/1.1") return std::nullopt;
            firstLine = false;
            continue;
        }
        if (line.empty()) break; // the end of the headers
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) continue;
        const std::string_view header = line.substr(0, colon);
        for (const auto& [headerName, value] : wanted) {
            if (!*value && equalsIgnoringCase(header, headerName))
                *value = trimmed(line.substr(colon + 1));
        }
    }

    if (!type || !equalsIgnoringCase(*type, kPrinterType)) return std::nullopt;
    if (!serial || !isPlainWord(*serial, kMaxSerialSize) || !location) return std::nullopt;
    auto host = addressLiteral(*location);
    if (!host) return std::nullopt;

    PrinterAnnouncement announcement;
    announcement.serial = std::string(*serial);
    announcement.host = std::move(*host);
    if (name) announcement.name = cleanName(*name);
    if (model && isPlainWord(*model, kMaxModelCodeSize))
        announcement.modelCode = std::string(*model);
    announcement.lanOnly = connection && equalsIgnoringCase(*connection, "lan");
    return announcement;
}

std::string_view modelName(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> kModels[] = {
        {"BL-P001", "X1 Carbon"}, {"BL-P002", "X1"}, {"C11", "P1P"}, {"C12", "P1S"},
        {"C13", "X1E"},           {"N1", "A1 mini"}, {"N2S", "A1"},  {"O1D", "H2D"},
    };
    for (const auto& [known, model] : kModels)
        if (known == code) return model;
    return code;
}

} // namespace reelmend
