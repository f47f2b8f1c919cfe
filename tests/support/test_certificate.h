// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace reelmend::test {

// A self-signed certificate made for one test, as a printer has its own: its common name is the
// printer's serial. Two made with the same serial have different keys.
struct TestCertificate {
    std::filesystem::path certificateFile; // PEM
    std::filesystem::path keyFile;         // PEM, unencrypted
    std::string serial;
    // SHA-256 of the certificate's public key (SubjectPublicKeyInfo, DER), in Base64 with
    // padding: what libcurl's "sha256//" pin names.
    std::string keySha256;
};

// Writes NAME.crt and NAME.key into folder (readable by everyone, so a server that drops its
// privileges can still read them).
TestCertificate makeTestCertificate(const std::filesystem::path& folder, const std::string& name,
                                    const std::string& serial);

} // namespace reelmend::test
