// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printer/printer_report.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

struct mosquitto;
struct mosquitto_message;
struct ssl_ctx_st;
struct x509_store_ctx_st;

namespace reelmend {

// Reads what a printer reports about its print job over MQTT: TLS to its own broker, user
// "bblp" with the LAN access code, subscribed to device/SERIAL/report. The printer's
// certificate is self-signed, so it is trusted by its public key alone: the key is checked
// during the TLS handshake, before the access code is sent, and any other key ends the
// connection there.
//
// One reader holds one connection at a time and runs it on the calling thread; it is not for
// use from two threads at once. initialiseNetworkLibraries() must have been called.
class PrinterReportReader {
public:
    static constexpr int kDefaultPort = 8883;
    // How long a connection may take to be accepted (TCP, TLS and the broker's answer to the
    // login), so a host that takes the connection and says nothing fails in bounded time.
    static constexpr std::chrono::milliseconds kConnectTimeout{15'000};

    // pinnedKey: Base64 SHA-256 of the printer's public key (DER SubjectPublicKeyInfo), as
    // "sha256//" pins spell it, without the prefix; an empty pin matches no key, so the key a
    // printer shows can be learned from keyShown() after a keyChanged failure.
    // host is best an address: a name is looked up before the connection's time starts.
    // Throws std::invalid_argument for a serial that cannot be part of a topic (empty, or with
    // '/', '+', '#').
    PrinterReportReader(std::string host, int port, std::string serial,
                        const std::string& accessCode, std::string pinnedKey);
    ~PrinterReportReader();
    PrinterReportReader(const PrinterReportReader&) = delete;
    PrinterReportReader& operator=(const PrinterReportReader&) = delete;

    // For tests: a shorter limit than kConnectTimeout.
    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }

    // Connects, asks for a full report and returns as soon as one with a state has arrived,
    // then disconnects. When the printer answers the login but sends no state within timeout,
    // returns what it sent by then (state empty). cancelled (may be empty) is asked every
    // 100 ms or so.
    // Throws PrinterException: unreachable (refused, or no answer within timeout or
    // kConnectTimeout), handshakeFailed, keyChanged, loginRefused, transferFailed (the
    // connection broke or the broker refused for another reason), cancelled.
    PrinterReport readReport(std::chrono::milliseconds timeout,
                             const std::function<bool()>& cancelled);

    // Keeps a connection open and calls onChange with the whole report each time it changes
    // (the first time once a message has said anything about the job). Whenever a connection
    // ends or cannot be made it tries again, 1 s later, doubling to 60 s while connecting
    // fails, and asks for a full report after each connection. Returns within about 100 ms of
    // stop() turning true; stop is asked at least that often, even while waiting to retry.
    // Throws PrinterException loginRefused or keyChanged at once, as retrying cannot help;
    // lets exceptions from onChange through. onConnection (may be empty) hears true when a
    // connection is accepted and false when one ends or cannot be made.
    void watch(const std::function<void(const PrinterReport&)>& onChange,
               const std::function<bool()>& stop,
               const std::function<void(bool connected)>& onConnection = {});

    // Base64 SHA-256 of the key the printer showed in the latest handshake; empty before one.
    const std::string& keyShown() const { return keyShown_; }

private:
    struct MosquittoDestroy {
        void operator()(mosquitto* client) const noexcept;
    };
    struct ContextFree {
        void operator()(ssl_ctx_st* context) const noexcept;
    };
    // What the library's callbacks saw of the current connection.
    struct Connection {
        int refusal = -1; // the broker's CONNACK code when it refused the login
        bool accepted = false;
        bool lost = false;
        bool reportArrived = false;
    };

    static int verifyKey(int preverified, x509_store_ctx_st* store);
    static void onConnect(mosquitto* client, void* reader, int result);
    static void onDisconnect(mosquitto* client, void* reader, int result);
    static void onMessage(mosquitto* client, void* reader, const mosquitto_message* message);
    static void onLog(mosquitto* client, void* reader, int level, const char* text);

    // Starts a connection and runs it until the broker accepts the login; throws as
    // readReport does. stop ends the wait with PrinterError::cancelled.
    void connect(std::chrono::steady_clock::time_point deadline, const std::function<bool()>& stop);
    // One turn of the library's loop: waits up to 100 ms for traffic and handles it.
    int runOnce();
    // Whether the socket has failed under a handshake the library still waits for; sets
    // lastErrno_.
    bool socketFailed();
    void disconnect();
    [[noreturn]] void fail(int result) const;

    std::string host_;
    int port_;
    std::string serial_;
    std::string reportTopic_;
    std::string requestTopic_;
    std::string pinnedKey_;
    std::string keyShown_;
    bool keyMismatched_ = false;
    std::string libraryError_;
    int lastErrno_ = 0;
    Connection connection_;
    PrinterReport report_;
    std::chrono::milliseconds connectTimeout_ = kConnectTimeout;
    std::unique_ptr<ssl_ctx_st, ContextFree> tls_;
    std::unique_ptr<mosquitto, MosquittoDestroy> client_;
};

} // namespace reelmend
