#pragma once

#include "platform/desktop.h"

namespace reelmend {

// Opens files and web pages with the desktop's default applications and reveals files through
// the file manager's D-Bus interface, falling back to opening the containing folder. No shell is
// ever involved, so a file name cannot become a command.
class FreedesktopDesktop final : public Desktop {
public:
    void open(const QUrl& url) override;
    void reveal(const QUrl& file) override;
};

} // namespace reelmend
