#include "platform/desktop_services_desktop.h"

#include "model/file_urls.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>

namespace reelmend {

void DesktopServicesDesktop::open(const QUrl& url) {
    // Web pages only over https (or http on this machine, for a local test server).
    const QString scheme = url.scheme();
    const bool local =
        url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost");
    if (!url.isLocalFile() && scheme != QLatin1String("https") &&
        !(scheme == QLatin1String("http") && local))
        return;
    QDesktopServices::openUrl(url);
}

void DesktopServicesDesktop::reveal(const QUrl& file) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{file.toString(QUrl::FullyEncoded)} << QString();
    // Asynchronous, so a file manager that is slow to answer never freezes the window.
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 3000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, file] {
        if (watcher->isError()) QDesktopServices::openUrl(parentFolderURL(file));
        watcher->deleteLater();
    });
}

} // namespace reelmend
