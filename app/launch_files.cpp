// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launch_files.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace reelmend {
namespace {

// A scheme and "//", as in "https://…" and "file:///…"; anything else is a path, whatever its
// name holds.
bool isAddress(const QString& argument) {
    static const QRegularExpression address(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return address.match(argument).hasMatch();
}

} // namespace

LaunchFiles launchFiles(const QStringList& arguments) {
    LaunchFiles launch;
    for (const QString& argument : arguments) {
        if (argument.isEmpty()) continue; // names nothing, not even the current folder
        if (!isAddress(argument)) {
            launch.files.append(LocalFile(argument));
            continue;
        }
        const QUrl url(argument);
        if (const std::optional<LocalFile> file = LocalFile::fromUrl(url))
            launch.files.append(*file);
        else
            launch.notLocal.append(url.toDisplayString()); // without a password it may carry
    }
    return launch;
}

QStringList absoluteArguments(const QStringList& arguments) {
    QStringList absolute;
    absolute.reserve(arguments.size());
    for (const QString& argument : arguments)
        absolute.append(argument.isEmpty() || isAddress(argument)
                            ? argument
                            : QDir::current().absoluteFilePath(argument));
    return absolute;
}

} // namespace reelmend
