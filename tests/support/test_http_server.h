// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace reelmend::test {

// A real HTTP server on 127.0.0.1 for the network clients: it answers each path with a scripted
// response and records every request it receives.
class TestHttpServer {
public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        bool held = false; // wait for release() before answering
    };
    struct Request {
        QString method;
        QString path;
        QMap<QString, QString> headers; // lower-case names
        QByteArray body;
    };

    TestHttpServer();
    ~TestHttpServer();

    QUrl baseURL() const;
    void respond(const QString& path, Response response);
    // Lets held requests answer.
    void release();
    std::vector<Request> requests() const;
    std::size_t requestCount() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool open_ = false;
    QMap<QString, Response> responses_;
    std::vector<Request> requests_;
};

} // namespace reelmend::test
