// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

struct x509_st; // OpenSSL's X509

namespace reelmend {

// Who a printer says it is in its TLS handshake: the serial its certificate names (its common
// name) and the SHA-256 of its public key (the certificate's SubjectPublicKeyInfo), in Base64,
// which is what trust pins.
struct PrinterIdentity {
    std::string serial;
    std::string keySha256;

    friend bool operator==(const PrinterIdentity&, const PrinterIdentity&) = default;
};

// Learns a printer's identity by a TLS handshake that sends nothing else: no login, no command.
// Throws PrinterException: unreachable when nothing answers in time, handshakeFailed when no TLS
// connection comes about or the certificate names no usable serial.
PrinterIdentity learnPrinterIdentity(const std::string& host, std::uint16_t port,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(15));

// The SHA-256 of a certificate's public key (SubjectPublicKeyInfo, DER) in Base64 with padding,
// as PrinterIdentity::keySha256 and libcurl's "sha256//" pins hold it; empty when unreadable.
std::string publicKeySha256(x509_st* certificate);

// How a key is shown to a person: "SHA256:" and the Base64 without padding, as ssh shows keys.
std::string keyFingerprint(const std::string& keySha256);

// A serial is used in file names: letters and digits only, 1 to 64 of them.
bool isUsableSerial(const std::string& serial);

} // namespace reelmend
