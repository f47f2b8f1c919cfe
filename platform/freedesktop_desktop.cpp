#include "platform/freedesktop_desktop.h"

#include "platform/file_urls.h"
#include "platform/web_address.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>

namespace reelmend {

void FreedesktopDesktop::open(const QUrl& url) {
    if (!url.isLocalFile() && !isOpenableWebAddress(url)) return;
    QDesktopServices::openUrl(url);
}

void FreedesktopDesktop::reveal(const QUrl& file) {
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
