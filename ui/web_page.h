#pragma once

#include <QUrl>

namespace reelmend {

// Opens a web page in the default browser. Only https addresses are opened, so a link whose
// address came from a config file can never start a program or open a local file. False when
// the address was refused or the desktop could not open it.
bool openWebPage(const QUrl& url);

} // namespace reelmend
