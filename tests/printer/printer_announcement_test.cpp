// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/printer_announcement.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace reelmend {
namespace {

using Header = std::pair<std::string, std::string>;

// The datagram from which most cases here are derived: datagram() writes such headers out as text,
// realWith() alters one of them, and parseAnnouncement must then return kReal, kReal with one
// field changed by realExcept(), or nothing. A change to the USN, Location, DevModel, DevName or
// DevConnect value here needs the same change in kReal.
const std::vector<Header> kRealHeaders = {
    {"HOST", "239.255.255.250:1990"},   {"Server", "UPnP/1.0"},
    {"Location", "192.0.2.42"},       {"NT", "urn:bambulab-com:device:3dprinter:1"},
    {"USN", "01S00C123456789"},         {"Cache-Control", "max-age=1800"},
    {"DevModel.bambu.com", "C11"},      {"DevName.bambu.com", "Workshop P1P"},
    {"DevConnect.bambu.com", "lan"},    {"DevBind.bambu.com", "free"},
    {"Devseclink.bambu.com", "secure"},
};

// The text ends with the blank line that closes the headers, so whatever a test appends to the
// result lies behind them and must not be read.
std::string datagram(const std::vector<Header>& headers,
                     std::string_view firstLine = "NOTIFY * HTTP/1.1") {
    std::string text(firstLine);
    text += "\r\n";
    for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
    return text + "\r\n";
}

// The real datagram with one header's value changed, or the header left out (nullopt).
std::string realWith(std::string_view name, std::optional<std::string> value) {
    std::vector<Header> headers;
    for (const Header& header : kRealHeaders) {
        // The match is exact, including case. A name that is not in kRealHeaders changes nothing
        // and returns the real datagram as it was, so a misspelt name would make a case test
        // something else.
        if (header.first != name)
            headers.push_back(header);
        else if (value)
            headers.emplace_back(header.first, *value);
    }
    return datagram(headers);
}

// The last field is true for a DevConnect value of "lan", in upper case too, and false for
// "cloud".
const PrinterAnnouncement kReal = {"01S00C123456789", "192.0.2.42", "Workshop P1P", "C11", true};

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. The change is
// made on a copy and kReal stays intact for the other cases.
PrinterAnnouncement realExcept(void (*change)(PrinterAnnouncement&)) {
    PrinterAnnouncement announcement = kReal;
    change(announcement);
    return announcement;
}

TEST(PrinterAnnouncement, ReadsWhatPrintersSend) {
    struct Case {
        const char* name;
        std::string datagram;
        PrinterAnnouncement expected;
    };
    // Controls in a name become blanks and blanks at the ends go. In the escape case the leading
    // ESC and the final 0x01 vanish this way, the tab becomes one space, and 0x7F and the two-byte
    // control C2 9B become the two spaces before "1m". In the long name the é takes bytes 64 and
    // 65 and is dropped whole with the tail, leaving 63 letters. An unusable model code is only
    // cleared; the announcement still counts.
    const Case cases[] = {
        {"a real datagram", datagram(kRealHeaders), kReal},
        {"header names in any case, bare line feeds, blanks around values",
         "NOTIFY * HTTP/1.1\nlocation:192.0.2.42\nnt:  URN:BAMBULAB-COM:DEVICE:3DPRINTER:1 \n"
         "usn:\t01S00C123456789\ndevmodel.bambu.com: C11\ndevname.bambu.com: Workshop P1P\n"
         "devconnect.bambu.com: LAN\n",
         kReal},
        {"the first of a repeated header counts",
         datagram({{"NT", "urn:bambulab-com:device:3dprinter:1"},
                   {"USN", "01S00C123456789"},
                   {"Location", "192.0.2.42"},
                   {"Location", "192.0.2.1"},
                   {"DevModel.bambu.com", "C11"},
                   {"DevName.bambu.com", "Workshop P1P"},
                   {"DevConnect.bambu.com", "lan"}}),
         kReal},
        {"headers after the blank line are not read",
         datagram(kRealHeaders) + "DevName.bambu.com: Other\r\n", kReal},
        {"an IPv6 address in its usual spelling", realWith("Location", "2001:DB8:0:0::0042"),
         realExcept([](PrinterAnnouncement& a) { a.host = "2001:db8::42"; })},
        {"cloud mode and no name or model",
         datagram({{"NT", "urn:bambulab-com:device:3dprinter:1"},
                   {"USN", "01S00C123456789"},
                   {"Location", "192.0.2.42"},
                   {"DevConnect.bambu.com", "cloud"}}),
         {"01S00C123456789", "192.0.2.42", "", "", false}},
        {"an unknown model code is kept", realWith("DevModel.bambu.com", "Z9-new_1"),
         realExcept([](PrinterAnnouncement& a) { a.modelCode = "Z9-new_1"; })},
        {"a model code that is no plain word is dropped",
         realWith("DevModel.bambu.com", "C11;rm -rf"),
         realExcept([](PrinterAnnouncement& a) { a.modelCode.clear(); })},
        {"an over-long model code is dropped", realWith("DevModel.bambu.com", std::string(17, 'C')),
         realExcept([](PrinterAnnouncement& a) { a.modelCode.clear(); })},
        {"UTF-8 in the name is kept",
         realWith("DevName.bambu.com", "Atelier \xC3\x9C"
                                       "ber"),
         realExcept([](PrinterAnnouncement& a) {
             // The literal is split because b and e are hex digits and would otherwise extend the
             // escape \x9C.
             a.name = "Atelier \xC3\x9C"
                      "ber";
         })},
        {"terminal escapes and tabs become spaces",
         realWith("DevName.bambu.com", "\x1B[2JWork\tshop\x7F\xC2\x9B"
                                       "1m\x01"),
         realExcept([](PrinterAnnouncement& a) { a.name = "[2JWork shop  1m"; })},
        {"a direction override becomes a space",
         realWith("DevName.bambu.com", "abc\xE2\x80\xAE"
                                       "fed"),
         realExcept([](PrinterAnnouncement& a) { a.name = "abc fed"; })},
        {"bytes that are not UTF-8 become U+FFFD",
         realWith("DevName.bambu.com", "Caf\xC3 \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80!"),
         realExcept([](PrinterAnnouncement& a) {
             // EF BF BD is U+FFFD in UTF-8, and each bad byte gives one. The lone lead byte C3
             // gives one, the overlong C0 AF two, the encoded surrogate ED A0 80 three, and F4 90
             // 80 80, which lies beyond U+10FFFF, four. The blanks and the "!" between and after
             // them survive, so reading resumes right after a bad byte.
             a.name =
                 "Caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD "
                 "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD!";
         })},
        {"a long name is cut on a character boundary",
         realWith("DevName.bambu.com", std::string(63, 'a') + "\xC3\xA9" + "tail"),
         realExcept([](PrinterAnnouncement& a) { a.name = std::string(63, 'a'); })},
        {"a name of controls alone is empty", realWith("DevName.bambu.com", "\x1B\x07"),
         realExcept([](PrinterAnnouncement& a) { a.name.clear(); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto announcement = parseAnnouncement(c.datagram);
        // Ends the test before an empty result is dereferenced below.
        ASSERT_TRUE(announcement.has_value());
        EXPECT_EQ(*announcement, c.expected);
    }
}

TEST(PrinterAnnouncement, RefusesEverythingElse) {
    struct Case {
        const char* name;
        std::string datagram;
    };
    // Apart from the empty and the non-text input, each row spoils one thing in the real datagram,
    // so a refusal points to that one rule. Type, serial and address are required, unlike name and
    // model. The address must be a bare numeric one: a port, a URL, a zone or a leading zero rules
    // it out. The oversized row is too long by its Server value alone, before the other headers
    // are added. The last row passes a length because a literal that starts with a zero byte would
    // otherwise make an empty string.
    const Case cases[] = {
        {"empty", ""},
        {"a search, not a notification", datagram(kRealHeaders, "M-SEARCH * HTTP/1.1")},
        {"a search answer", datagram(kRealHeaders, "HTTP/1.1 200 OK")},
        {"a notification in lower case", datagram(kRealHeaders, "notify * HTTP/1.1")},
        {"another device type", realWith("NT", "upnp:rootdevice")},
        {"no type", realWith("NT", std::nullopt)},
        {"no serial", realWith("USN", std::nullopt)},
        {"an empty serial", realWith("USN", "")},
        {"a serial that walks folders", realWith("USN", "../../etc")},
        {"a serial with a control character", realWith("USN", "01S00C\x1B"
                                                              "123")},
        {"an over-long serial", realWith("USN", std::string(65, '1'))},
        {"no address", realWith("Location", std::nullopt)},
        {"a host name", realWith("Location", "printer.local")},
        {"an address with a port", realWith("Location", "192.0.2.42:990")},
        {"an address in a URL", realWith("Location", "http://192.0.2.42/")},
        {"an IPv4 address with a leading zero", realWith("Location", "192.168.1.042")},
        {"an IPv6 address with a zone", realWith("Location", "fe80::1%eth0")},
        {"the type after the end of the headers",
         realWith("NT", std::nullopt) + "NT: urn:bambulab-com:device:3dprinter:1\r\n"},
        {"longer than any datagram read",
         realWith("Server", std::string(kMaxAnnouncementSize, 'x'))},
        {"not text at all", std::string("\x00\xFF\r\n:\r\n", 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(parseAnnouncement(c.datagram).has_value());
    }
}

TEST(PrinterAnnouncement, NamesTheModelOfEachCode) {
    // A code without a known model comes back unchanged, as "Z9" and the empty code do. The lookup
    // minds case: "C11" gives "P1P", but "c11" stays "c11".
    const std::pair<const char*, const char*> cases[] = {
        {"BL-P001", "X1 Carbon"},
        {"BL-P002", "X1"},
        {"C11", "P1P"},
        {"C12", "P1S"},
        {"C13", "X1E"},
        {"N1", "A1 mini"},
        {"N2S", "A1"},
        {"O1D", "H2D"},
        {"Z9", "Z9"},
        {"c11", "c11"},
        {"", ""},
    };
    // The code is added to the failure message because this loop sets no trace to tell which pair
    // failed.
    for (const auto& [code, model] : cases) EXPECT_EQ(modelName(code), model) << code;
}

} // namespace
} // namespace reelmend
