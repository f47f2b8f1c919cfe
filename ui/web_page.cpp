/*
 * Checks validity, scheme and host before QDesktopServices sees a link; a refusal launches
 * nothing.
 */
#include "ui/web_page.h"

#include <QDesktopServices>

namespace reelmend {

bool openWebPage(const QUrl& url) {
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace reelmend
