#pragma once

#include <QUrl>

namespace reelmend {

// The desktop's own handling of files and web pages.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens a file with its default application, or a web page in the browser.
    virtual void open(const QUrl& url) = 0;
    // Shows the file selected in the file manager.
    virtual void reveal(const QUrl& file) = 0;
};

} // namespace reelmend
