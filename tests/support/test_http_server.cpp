// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/test_http_server.h"

#include <chrono>
#include <httplib.h>

namespace reelmend::test {

// Runs an httplib server on a thread of its own and answers from a table of scripted responses, so
// that clients can be tested over a real socket. The constructor registers one handler for GET and
// POST, binds a free port and starts the thread; respond fills the table, and the handler records
// a request and then looks up its path. The mutex guards the table, the record and open_, which
// the test and the handler threads share. A path must be scripted before its request arrives, or
// the answer is a 404.
TestHttpServer::TestHttpServer()
    : server_(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        std::unique_lock lock(mutex_);
        Request recorded{QString::fromStdString(in.method),
                         QString::fromStdString(in.path),
                         {},
                         QByteArray::fromStdString(in.body)};
        // Lower case lets a test look a header up however the client spelled it; of a repeated
        // header the last value stays.
        for (const auto& [name, value] : in.headers)
            recorded.headers.insert(QString::fromStdString(name).toLower(),
                                    QString::fromStdString(value));
        // Recorded before any hold, so a test can see a held request while it still waits.
        requests_.push_back(recorded);
        // A copy, because the wait below gives up the mutex and the table may change meanwhile.
        const Response response =
            responses_.value(recorded.path, Response{404, "no such page", "text/plain", false});
        // After 20 seconds a held request answers even without release().
        if (response.held)
            released_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; });
        out.status = response.status;
        out.set_content(response.body.toStdString(), response.contentType.toStdString());
    };
    // One request per connection, so stopping never waits for an idle keep-alive connection.
    server_->set_keep_alive_max_count(1);
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    // Binding before the thread starts makes the port known to baseURL() from the outset.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only ends a server that runs already: one stopped before its thread reached the
    // listening loop would wait in accept for ever, and the destructor with it.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestHttpServer::~TestHttpServer() {
    // Held handlers have to be let go first, or the join could wait out their 20 seconds.
    release();
    server_->stop();
    thread_.join();
}

QUrl TestHttpServer::baseURL() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_));
}

void TestHttpServer::respond(const QString& path, Response response) {
    std::lock_guard lock(mutex_);
    // Shuts the gate again after an earlier release(). There is one gate for the whole server, so
    // a release frees held requests on any path.
    if (response.held) open_ = false;
    responses_.insert(path, std::move(response));
}

void TestHttpServer::release() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    released_.notify_all();
}

std::vector<TestHttpServer::Request> TestHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t TestHttpServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

} // namespace reelmend::test
