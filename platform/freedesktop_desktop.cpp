// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/freedesktop_desktop.h"

#include "platform/local_file.h"
#include "platform/web_address.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QProcess>

namespace reelmend {
namespace {

constexpr int kFileManagerTimeout = 3000; // milliseconds

} // namespace

FreedesktopDesktop::FreedesktopDesktop(QString opener)
    : opener_(std::move(opener)) {}

void FreedesktopDesktop::open(const QUrl& url) {
    if (url.isLocalFile()) return openLocal(url);
    if (isOpenableWebAddress(url)) QDesktopServices::openUrl(url);
}

void FreedesktopDesktop::openLocal(const QUrl& url) {
    // Deleted when the opener ends; one still running when the application quits is left to
    // finish, so a player it started in the foreground is not killed with it.
    auto* process = new QProcess;
    process->setProgram(opener_);
    process->setArguments({url.toLocalFile()});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    const std::function<void(const QUrl&)> failed = openFailedHandler();
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed, url](int exitCode, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || exitCode != 0) && failed)
                             failed(url);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed, url](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         if (failed) failed(url);
                         process->deleteLater();
                     });
    process->start();
}

void FreedesktopDesktop::reveal(const QUrl& file) {
    // Only the model's own files are revealed; anything else finds the root folder.
    const QUrl folder = LocalFile::fromUrl(file).value_or(LocalFile()).parent().url();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return openLocal(folder);

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{file.toString(QUrl::FullyEncoded)} << QString();
    // Asynchronous, so a file manager that is slow to answer never freezes the window. The
    // watcher holds a copy of this object's settings, never the object itself.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kFileManagerTimeout));
    FreedesktopDesktop fallback(opener_);
    fallback.setOpenFailedHandler(openFailedHandler());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, fallback, folder]() mutable {
                         if (watcher->isError()) fallback.openLocal(folder);
                         watcher->deleteLater();
                     });
}

} // namespace reelmend
