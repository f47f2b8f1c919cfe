// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/desktop.h"

#include <QString>

namespace reelmend {

// Opens local files with the desktop's opener program (xdg-open), run directly with the path as
// its one argument and watched to its exit, so a missing opener or a missing application is
// reported instead of ignored. Web pages go to the browser. Files are revealed through the file
// manager's D-Bus interface, falling back at once to opening the containing folder when there is
// no session bus or the call fails or times out. No shell is ever involved, so a file name cannot
// become a command.
class FreedesktopDesktop final : public Desktop {
public:
    explicit FreedesktopDesktop(QString opener = QStringLiteral("xdg-open"));

    void open(const QUrl& url) override;
    void reveal(const QUrl& file) override;

private:
    void openLocal(const QUrl& url);

    QString opener_;
};

} // namespace reelmend
