// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/printer_identity.h"

#include "engine/file_io.h"
#include "printer/printer_error.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace reelmend {
namespace {

using Clock = std::chrono::steady_clock;

// Connects to a printer over TCP, runs a TLS handshake and takes the common name and a hash of the
// public key from the certificate shown. learnPrinterIdentity fixes one deadline and repeats
// learnOnce within it; learnOnce gets a non-blocking socket from connectBefore and waits in
// waitFor whenever the handshake would block. The deleters let unique_ptr release the OpenSSL
// objects and the address list when an exception leaves early.
struct ContextFree {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
struct SessionFree {
    void operator()(SSL* session) const { SSL_free(session); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct AddressFree {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

std::string portText(std::uint16_t port) {
    return std::to_string(port);
}

// Waits until fd is ready for events or the deadline passes.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    // The time left is worked out afresh each round, so a poll interrupted by a signal does not
    // extend the deadline.
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Less than a millisecond left is cut to 0 and counts as passed.
        if (left.count() <= 0) return false;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        // poll also reports errors and hang-ups here, so true means "try the operation now", not
        // that it will succeed.
        if (ready > 0) return true;
        if (ready < 0 && errno != EINTR) return false;
    }
}

// A connected TCP socket to the first address of host that answers before the deadline.
FileDescriptor connectBefore(const std::string& host, std::uint16_t port,
                             Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_family = AF_UNSPEC;
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), portText(port).c_str(), &hints, &found))
        throw PrinterException(PrinterError::unreachable, ::gai_strerror(error));
    const std::unique_ptr<addrinfo, AddressFree> addresses(found);
    std::string lastError = "no address";
    for (const addrinfo* address = found; address; address = address->ai_next) {
        // Non-blocking, so connect returns at once and the waiting happens in waitFor, which keeps
        // to the deadline.
        FileDescriptor socket(::socket(address->ai_family,
                                       address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                       address->ai_protocol));
        if (!socket.isOpen()) continue;
        if (::connect(socket.get(), address->ai_addr, address->ai_addrlen) == 0) return socket;
        if (errno != EINPROGRESS) {
            lastError = std::strerror(errno);
            continue;
        }
        // All addresses share the deadline, so once it has passed there is no time for the next
        // one and the loop ends.
        if (!waitFor(socket.get(), POLLOUT, deadline)) {
            lastError = "timed out";
            break;
        }
        // Writable means only that the attempt is over; SO_ERROR tells whether it connected or why
        // it failed.
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length);
        if (error == 0) return socket;
        lastError = std::strerror(error);
    }
    throw PrinterException(PrinterError::unreachable, lastError);
}

std::string base64(const unsigned char* bytes, std::size_t size) {
    // EVP_EncodeBlock also writes a closing NUL, hence the extra byte. For a 32-byte digest this
    // is 4 * 11 + 1 = 45, and the resize below leaves 44 characters.
    std::string text(4 * ((size + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes,
                                       static_cast<int>(size));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

std::string commonName(X509* certificate) {
    X509_NAME* subject = X509_get_subject_name(certificate);
    // Searching from -1 starts at the first entry, so the first common name counts when there are
    // several.
    const int index = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (index < 0) return {};
    const ASN1_STRING* data = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index));
    const unsigned char* bytes = ASN1_STRING_get0_data(data);
    // Copied by length, not up to a NUL, so a NUL inside the name stays in the string and
    // isUsableSerial refuses it.
    return std::string(reinterpret_cast<const char*>(bytes),
                       static_cast<std::size_t>(ASN1_STRING_length(data)));
}

std::string tlsErrorText() {
    // Takes the oldest queued error, then empties the thread's queue so that a later attempt does
    // not report this one's leftovers.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "the connection closed during the handshake";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

} // namespace

std::string publicKeySha256(X509* certificate) {
    // With a null output this call only measures the encoding; the second call writes it.
    const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), nullptr);
    if (length <= 0) return {};
    std::vector<unsigned char> der(static_cast<std::size_t>(length));
    // i2d_X509_PUBKEY moves the pointer it is given past the bytes written, so it gets a copy and
    // der keeps its start.
    unsigned char* end = der.data();
    i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), &end);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(der.data(), der.size(), digest, &digestLength, EVP_sha256(), nullptr) != 1)
        return {};
    return base64(digest, digestLength);
}

namespace {

PrinterIdentity learnOnce(const std::string& host, std::uint16_t port, Clock::time_point deadline) {
    // Declared before the session, so it is closed after the session is freed; SSL_set_fd does not
    // take over ownership of the descriptor.
    FileDescriptor socket = connectBefore(host, port, deadline);

    const std::unique_ptr<SSL_CTX, ContextFree> context(SSL_CTX_new(TLS_client_method()));
    if (!context) throw PrinterException(PrinterError::handshakeFailed, tlsErrorText());
    // The certificate is the printer's own and signed by no one we know: it is not verified
    // here but pinned by its key, which the caller compares.
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    const std::unique_ptr<SSL, SessionFree> session(SSL_new(context.get()));
    if (!session || SSL_set_fd(session.get(), socket.get()) != 1)
        throw PrinterException(PrinterError::handshakeFailed, tlsErrorText());

    // On a non-blocking socket SSL_connect stops whenever it needs to read or write; calling it
    // again after the wait resumes the same handshake.
    for (;;) {
        const int result = SSL_connect(session.get());
        if (result == 1) break;
        const int error = SSL_get_error(session.get(), result);
        short events = 0;
        if (error == SSL_ERROR_WANT_READ)
            events = POLLIN;
        else if (error == SSL_ERROR_WANT_WRITE)
            events = POLLOUT;
        else
            throw PrinterException(PrinterError::handshakeFailed, tlsErrorText());
        // Running out of time is unreachable rather than handshakeFailed, so learnPrinterIdentity
        // does not try again.
        if (!waitFor(socket.get(), events, deadline))
            throw PrinterException(PrinterError::unreachable, "no answer to the TLS handshake");
    }
    // The get1 call hands over a reference of its own, which the unique_ptr must release.
    const std::unique_ptr<X509, CertificateFree> certificate(
        SSL_get1_peer_certificate(session.get()));
    if (!certificate)
        throw PrinterException(PrinterError::handshakeFailed, "the printer showed no certificate");
    PrinterIdentity identity{commonName(certificate.get()), publicKeySha256(certificate.get())};
    // Only a goodbye: nothing is sent on the connection itself.
    SSL_shutdown(session.get());
    // The name is whatever the other side sent, so it is checked before any caller can use it in a
    // file name.
    if (!isUsableSerial(identity.serial))
        throw PrinterException(PrinterError::handshakeFailed,
                               "the certificate names no printer serial");
    if (identity.keySha256.empty())
        throw PrinterException(PrinterError::handshakeFailed, "unreadable public key");
    return identity;
}

} // namespace

PrinterIdentity learnPrinterIdentity(const std::string& host, std::uint16_t port,
                                     std::chrono::milliseconds timeout) {
    // Set once for all attempts, so retries share the timeout instead of each getting a new one.
    const Clock::time_point deadline = Clock::now() + timeout;
    // Printers take one connection per client and refuse another in plain text ("421") while
    // an earlier one is still closing on their side: a failed handshake is tried again for
    // about a second.
    for (int attempt = 1;; ++attempt) {
        try {
            return learnOnce(host, port, deadline);
        } catch (const PrinterException& failure) {
            // Rethrows any other kind of error, the tenth failure, or one with no time left for
            // another pause. Ten attempts have nine pauses between them, 900 ms in all.
            if (failure.error() != PrinterError::handshakeFailed || attempt >= 10 ||
                Clock::now() + std::chrono::milliseconds(100) >= deadline)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// A 32-byte digest is 44 Base64 characters ending in one '=', so 43 follow the prefix.
std::string keyFingerprint(const std::string& keySha256) {
    std::string text = keySha256;
    while (!text.empty() && text.back() == '=') text.pop_back();
    return "SHA256:" + text;
}

// The cast matters: isalnum is undefined for negative values, which a plain char above 0x7F can
// have.
bool isUsableSerial(const std::string& serial) {
    return !serial.empty() && serial.size() <= 64 &&
           std::all_of(serial.begin(), serial.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

} // namespace reelmend
