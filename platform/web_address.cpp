// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_address.h"

namespace reelmend {

bool isOpenableWebAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https")) return true;
    const bool local =
        url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost");
    return scheme == QLatin1String("http") && local;
}

} // namespace reelmend
