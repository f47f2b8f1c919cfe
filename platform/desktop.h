// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <functional>
#include <utility>

namespace reelmend {

// The desktop's own handling of files and web pages.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a file with its default application, or a web page in the browser.
    virtual void open(const QUrl& url) = 0;
    // Shows the file selected in the file manager.
    virtual void reveal(const QUrl& file) = 0;

    // Told about a local file or folder that nothing could open: no opener, or no application
    // for that kind of file. May be called later than open(), from the event loop.
    void setOpenFailedHandler(std::function<void(const QUrl&)> handler) {
        openFailed_ = std::move(handler);
    }

protected:
    const std::function<void(const QUrl&)>& openFailedHandler() const { return openFailed_; }

private:
    std::function<void(const QUrl&)> openFailed_;
};

} // namespace reelmend
