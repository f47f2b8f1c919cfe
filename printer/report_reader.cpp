// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/report_reader.h"

#include "printer/printer_error.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mosquitto.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <random>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace reelmend {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kUser[] = "bblp";
// The only message ever sent: asks for a full report, as printers keep none for newcomers and
// some send only changes.
constexpr char kPushAll[] = R"({"pushing":{"sequence_id":"0","command":"pushall"}})";
constexpr int kKeepAliveSeconds = 20;
constexpr int kTurnMilliseconds = 100;
constexpr auto kFirstRetry = std::chrono::seconds(1);
constexpr auto kLongestRetry = std::chrono::seconds(60);
// CONNACK codes of MQTT 3.1.1 for a refused user name or password.
constexpr int kBadUserNameOrPassword = 4;
constexpr int kNotAuthorised = 5;

// Base64 SHA-256 of the certificate's DER SubjectPublicKeyInfo; empty if it cannot be made.
std::string keySha256(X509* certificate) {
    const int length = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), nullptr);
    if (length <= 0) return {};
    std::vector<unsigned char> der(static_cast<std::size_t>(length));
    unsigned char* end = der.data();
    if (i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), &end) != length) return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(der.data(), der.size(), digest, &digestLength, EVP_sha256(), nullptr) != 1)
        return {};
    std::string text(4 * ((digestLength + 2) / 3) + 1, '\0');
    const int textLength = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), digest,
                                           static_cast<int>(digestLength));
    text.resize(static_cast<std::size_t>(textLength));
    return text;
}

// Printers may refuse a second client under an id already connected, so each reader has its own.
std::string makeClientId() {
    std::random_device random;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string id = "reelmend-";
    for (int i = 0; i < 12; ++i) id += "0123456789abcdef"[digit(random)];
    return id;
}

bool meansUnreachable(int error) {
    return error == ECONNREFUSED || error == EHOSTUNREACH || error == ENETUNREACH ||
           error == ETIMEDOUT || error == EHOSTDOWN || error == ENETDOWN;
}

void check(int result, const char* what) {
    if (result != MOSQ_ERR_SUCCESS)
        throw PrinterException(PrinterError::handshakeFailed,
                               std::string(what) + ": " + mosquitto_strerror(result));
}

} // namespace

void PrinterReportReader::MosquittoDestroy::operator()(mosquitto* client) const noexcept {
    mosquitto_destroy(client);
}

void PrinterReportReader::ContextFree::operator()(ssl_ctx_st* context) const noexcept {
    SSL_CTX_free(context);
}

PrinterReportReader::PrinterReportReader(std::string host, int port, std::string serial,
                                         const std::string& accessCode, std::string pinnedKey)
    : host_(std::move(host))
    , port_(port)
    , serial_(std::move(serial))
    , pinnedKey_(std::move(pinnedKey)) {
    if (serial_.empty() || serial_.find_first_of(std::string_view("/+#\0", 4)) != std::string::npos)
        throw std::invalid_argument("a printer serial cannot be empty or hold '/', '+' or '#'");
    reportTopic_ = "device/" + serial_ + "/report";
    requestTopic_ = "device/" + serial_ + "/request";

    // The library's own checks want a CA and a host name; a printer has neither, so the key is
    // checked by verifyKey on a context of our own, with nothing from the defaults.
    tls_.reset(SSL_CTX_new(TLS_client_method()));
    if (!tls_) throw PrinterException(PrinterError::handshakeFailed, "no TLS context");
    SSL_CTX_set_min_proto_version(tls_.get(), TLS1_2_VERSION);
    SSL_CTX_set_verify(tls_.get(), SSL_VERIFY_PEER, verifyKey);
    SSL_CTX_set_ex_data(tls_.get(), 0, this);

    client_.reset(mosquitto_new(makeClientId().c_str(), true, this));
    if (!client_) throw std::bad_alloc();
    mosquitto* client = client_.get();
    check(mosquitto_int_option(client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311),
          "MQTT version");
    check(mosquitto_int_option(client, MOSQ_OPT_SSL_CTX_WITH_DEFAULTS, 0), "TLS setup");
    // The library takes its own reference to the context.
    check(mosquitto_void_option(client, MOSQ_OPT_SSL_CTX, tls_.get()), "TLS setup");
    check(mosquitto_username_pw_set(client, kUser, accessCode.c_str()), "login");
    mosquitto_connect_callback_set(client, onConnect);
    mosquitto_disconnect_callback_set(client, onDisconnect);
    mosquitto_message_callback_set(client, onMessage);
    mosquitto_log_callback_set(client, onLog);
}

PrinterReportReader::~PrinterReportReader() {
    if (client_) disconnect();
}

int PrinterReportReader::verifyKey(int, X509_STORE_CTX* store) {
    // Only the printer's own certificate counts: whatever is above it is neither trusted nor
    // needed, so errors there are let by and the leaf decides.
    if (X509_STORE_CTX_get_error_depth(store) > 0) return 1;
    const auto* ssl = static_cast<const SSL*>(
        X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    if (!ssl) return 0;
    auto* reader = static_cast<PrinterReportReader*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), 0));
    X509* leaf = X509_STORE_CTX_get_current_cert(store);
    if (!reader || !leaf) return 0;
    try {
        reader->keyShown_ = keySha256(leaf);
    } catch (const std::exception&) {
        return 0;
    }
    // The pinned key stands in for the CA the certificate lacks: its self-signature (and its
    // dates, as printers' clocks wander) do not matter once the key is the one trusted.
    if (!reader->keyShown_.empty() && reader->keyShown_ == reader->pinnedKey_) {
        X509_STORE_CTX_set_error(store, X509_V_OK);
        return 1;
    }
    reader->keyMismatched_ = true;
    return 0;
}

void PrinterReportReader::onConnect(mosquitto* client, void* reader, int result) {
    auto& self = *static_cast<PrinterReportReader*>(reader);
    if (result != 0) {
        self.connection_.refusal = result;
        return;
    }
    self.connection_.accepted = true;
    // Subscribed before asking, so the answer cannot come before the subscription.
    mosquitto_subscribe(client, nullptr, self.reportTopic_.c_str(), 0);
    mosquitto_publish(client, nullptr, self.requestTopic_.c_str(),
                      static_cast<int>(sizeof kPushAll - 1), kPushAll, 0, false);
}

void PrinterReportReader::onDisconnect(mosquitto*, void* reader, int) {
    static_cast<PrinterReportReader*>(reader)->connection_.lost = true;
}

void PrinterReportReader::onMessage(mosquitto*, void* reader, const mosquitto_message* message) {
    auto& self = *static_cast<PrinterReportReader*>(reader);
    if (!message->topic || self.reportTopic_ != message->topic || message->payloadlen < 0) return;
    applyReportMessage(self.report_,
                       std::string_view(static_cast<const char*>(message->payload),
                                        static_cast<std::size_t>(message->payloadlen)));
}

void PrinterReportReader::onLog(mosquitto*, void* reader, int level, const char* text) {
    // The library's log never holds the password; its errors say why a handshake failed.
    if (level == MOSQ_LOG_ERR && text) {
        try {
            static_cast<PrinterReportReader*>(reader)->libraryError_ = text;
        } catch (const std::exception&) {
        }
    }
}

int PrinterReportReader::runOnce() {
    errno = 0;
    const int result = mosquitto_loop(client_.get(), kTurnMilliseconds, 1);
    lastErrno_ = errno;
    return result;
}

void PrinterReportReader::connect(Clock::time_point deadline, const std::function<bool()>& stop) {
    connection_ = {};
    keyMismatched_ = false;
    keyShown_.clear();
    libraryError_.clear();
    errno = 0;
    const int started =
        mosquitto_connect_async(client_.get(), host_.c_str(), port_, kKeepAliveSeconds);
    lastErrno_ = errno;
    if (started != MOSQ_ERR_SUCCESS) {
        disconnect();
        fail(started);
    }
    while (!connection_.accepted) {
        if (stop && stop()) {
            disconnect();
            throw PrinterException(PrinterError::cancelled);
        }
        if (Clock::now() >= deadline) {
            disconnect();
            throw PrinterException(PrinterError::unreachable, "no answer in time");
        }
        int result = runOnce();
        if (connection_.accepted) break;
        if (result == MOSQ_ERR_SUCCESS && socketFailed()) result = MOSQ_ERR_ERRNO;
        if (result != MOSQ_ERR_SUCCESS || connection_.refusal >= 0 || connection_.lost) {
            disconnect();
            fail(result);
        }
    }
}

bool PrinterReportReader::socketFailed() {
    // The library starts TLS before the TCP connection is made, and a refused connection
    // then looks to it like a handshake still under way; the socket itself tells.
    pollfd socket{mosquitto_socket(client_.get()), 0, 0};
    if (socket.fd < 0 || ::poll(&socket, 1, 0) != 1 || !(socket.revents & (POLLHUP | POLLERR)))
        return false;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error == 0)
        error = ENOTCONN; // the library's own attempt already took the error
    lastErrno_ = error;
    return true;
}

void PrinterReportReader::disconnect() {
    mosquitto* client = client_.get();
    if (connection_.accepted && !connection_.lost) {
        mosquitto_disconnect(client);
        // Lets the DISCONNECT out; the library closes the socket once it is written.
        for (int turn = 0; turn < 10 && mosquitto_socket(client) >= 0; ++turn)
            if (mosquitto_loop(client, 20, 1) != MOSQ_ERR_SUCCESS) break;
    }
    // A handshake under way has no goodbye to say: end the socket, and the library closes it.
    if (const int socket = mosquitto_socket(client); socket >= 0) {
        ::shutdown(socket, SHUT_RDWR);
        mosquitto_loop(client, 0, 1);
    }
    connection_.lost = true;
}

void PrinterReportReader::fail(int result) const {
    if (keyMismatched_)
        throw PrinterException(PrinterError::keyChanged,
                               keyShown_.empty() ? std::string()
                                                 : "the printer's key is sha256//" + keyShown_);
    const int refusal = connection_.refusal;
    if (refusal == kBadUserNameOrPassword || refusal == kNotAuthorised)
        throw PrinterException(PrinterError::loginRefused, mosquitto_connack_string(refusal));
    if (refusal > 0)
        throw PrinterException(PrinterError::transferFailed, mosquitto_connack_string(refusal));
    const bool accepted = connection_.accepted;
    switch (result) {
    case MOSQ_ERR_EAI:
        throw PrinterException(PrinterError::unreachable, "the printer's address was not found");
    case MOSQ_ERR_ERRNO:
        if (lastErrno_ == ENOTCONN)
            throw PrinterException(PrinterError::unreachable,
                                   "the connection was refused or cut off");
        if (meansUnreachable(lastErrno_))
            throw PrinterException(PrinterError::unreachable, std::strerror(lastErrno_));
        throw PrinterException(accepted ? PrinterError::transferFailed
                                        : PrinterError::handshakeFailed,
                               std::strerror(lastErrno_));
    case MOSQ_ERR_TLS:
    case MOSQ_ERR_TLS_HANDSHAKE:
        throw PrinterException(PrinterError::handshakeFailed, libraryError_);
    default:
        break;
    }
    if (!accepted)
        throw PrinterException(PrinterError::handshakeFailed,
                               result == MOSQ_ERR_SUCCESS
                                   ? "the printer closed the connection"
                                   : std::string(mosquitto_strerror(result)));
    throw PrinterException(PrinterError::transferFailed,
                           result == MOSQ_ERR_SUCCESS ? "the printer closed the connection"
                                                      : std::string(mosquitto_strerror(result)));
}

PrinterReport PrinterReportReader::readReport(std::chrono::milliseconds timeout,
                                              const std::function<bool()>& cancelled) {
    const auto deadline = Clock::now() + timeout;
    report_ = {};
    connect(std::min(deadline, Clock::now() + connectTimeout_), cancelled);
    while (!report_.state && Clock::now() < deadline) {
        if (cancelled && cancelled()) {
            disconnect();
            throw PrinterException(PrinterError::cancelled);
        }
        const int result = runOnce();
        if (report_.state) break;
        if (result != MOSQ_ERR_SUCCESS || connection_.lost) {
            disconnect();
            fail(result);
        }
    }
    disconnect();
    return report_;
}

void PrinterReportReader::watch(const std::function<void(const PrinterReport&)>& onChange,
                                const std::function<bool()>& stop,
                                const std::function<void(bool connected)>& onConnection) {
    const auto tell = [&onConnection](bool connected) {
        if (onConnection) onConnection(connected);
    };
    report_ = {};
    PrinterReport told;
    std::chrono::milliseconds retry = kFirstRetry;
    while (!stop()) {
        bool connected = false;
        try {
            connect(Clock::now() + connectTimeout_, stop);
            connected = true;
        } catch (const PrinterException& failure) {
            // Retrying cannot mend a refused code or another key, and must not hide them.
            if (failure.error() == PrinterError::loginRefused ||
                failure.error() == PrinterError::keyChanged)
                throw;
            if (failure.error() == PrinterError::cancelled) return;
            tell(false);
        }
        if (connected) {
            tell(true);
            retry = kFirstRetry;
            try {
                while (!stop()) {
                    const int result = runOnce();
                    if (report_ != told) {
                        told = report_;
                        onChange(told);
                    }
                    if (result != MOSQ_ERR_SUCCESS || connection_.lost) break;
                }
            } catch (...) {
                disconnect();
                throw;
            }
            disconnect();
            if (!stop()) tell(false);
        }
        // Waits even after a connection that worked, so a printer that drops each one at once
        // is not asked again and again.
        const auto retryAt = Clock::now() + retry;
        while (Clock::now() < retryAt) {
            if (stop()) return;
            std::this_thread::sleep_for(std::min<Clock::duration>(
                std::chrono::milliseconds(kTurnMilliseconds), retryAt - Clock::now()));
        }
        if (!connected) retry = std::min<std::chrono::milliseconds>(retry * 2, kLongestRetry);
    }
}

} // namespace reelmend
