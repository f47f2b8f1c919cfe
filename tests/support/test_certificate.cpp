// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/test_certificate.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <stdexcept>
#include <vector>

namespace reelmend::test {
namespace {

// Makes a self-signed P-256 certificate, writes it and its key as PEM files and computes the hash
// that pins its public key. The work runs from key to certificate fields to signature, then to the
// files and the hash; the signature covers the fields, so they have to be set before it. The
// deleters put OpenSSL objects and C files under unique_ptr, so a throw from check partway
// releases what was made so far.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct FileClose {
    // unique_ptr does not call its deleter on null, so a failed fopen never reaches fclose.
    void operator()(FILE* file) const { std::fclose(file); }
};

void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("making a test certificate: ") + what);
}

std::string base64(const std::vector<unsigned char>& bytes) {
    // Each started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock adds a closing NUL,
    // hence the + 1. A 32-byte digest gets 4 * (34 / 3) + 1 = 45, and the resize below leaves the
    // 44 that count.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

TestCertificate makeTestCertificate(const std::filesystem::path& folder, const std::string& name,
                                    const std::string& serial) {
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    check(key != nullptr, "key");
    std::unique_ptr<X509, CertificateFree> certificate(X509_new());
    check(certificate != nullptr, "certificate");
    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from an hour ago, so a peer whose clock runs slightly behind still accepts it, until 7
    // days from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 7 * 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(serial.c_str()), -1, -1, 0);
    // The issuer is the subject itself, and the key that signs below is the one the certificate
    // carries: together these make it self-signed.
    X509_set_issuer_name(certificate.get(), subject);
    check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

    TestCertificate made;
    made.serial = serial;
    made.certificateFile = folder / (name + ".crt");
    made.keyFile = folder / (name + ".key");
    {
        // The block closes the file, and so flushes it, before the function goes on.
        std::unique_ptr<FILE, FileClose> file(std::fopen(made.certificateFile.c_str(), "w"));
        check(file && PEM_write_X509(file.get(), certificate.get()) == 1, "certificate file");
    }
    {
        std::unique_ptr<FILE, FileClose> file(std::fopen(made.keyFile.c_str(), "w"));
        check(file && PEM_write_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr,
                                           nullptr) == 1,
              "key file");
    }
    // permissions replaces the mode by default, so the file ends up as 0644 whatever the umask
    // was.
    std::filesystem::permissions(made.keyFile, std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::owner_write |
                                                   std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);

    // With a null output the call only measures the encoding; the second call writes it.
    const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate.get()), nullptr);
    check(length > 0, "public key");
    std::vector<unsigned char> der(static_cast<std::size_t>(length));
    // i2d_X509_PUBKEY moves the pointer it is given past the bytes it wrote, so it gets a copy and
    // der keeps its start.
    unsigned char* end = der.data();
    i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate.get()), &end);
    std::vector<unsigned char> digest(32);
    unsigned int digestLength = 0;
    check(EVP_Digest(der.data(), der.size(), digest.data(), &digestLength, EVP_sha256(), nullptr) ==
              1,
          "digest");
    made.keySha256 = base64(digest);
    return made;
}

} // namespace reelmend::test
