// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_urls.h"

#include <QDir>
#include <QFile>

namespace reelmend {

// Works on the text of file URLs, with QDir::cleanPath giving one spelling per path without asking
// the disk. The key, parent folder and name are taken from that cleaned form, while the two
// filesystem conversions only change the encoding.
QUrl standardizedFileURL(const QUrl& url) {
    QString path = QDir::cleanPath(url.toLocalFile());
    return QUrl::fromLocalFile(path);
}

QString folderKey(const QUrl& folder) {
    return standardizedFileURL(folder).toLocalFile();
}

QUrl parentFolderURL(const QUrl& file) {
    const QString path = standardizedFileURL(file).toLocalFile();
    const qsizetype slash = path.lastIndexOf(u'/');
    // "/clip.avi" has its last slash at 0, so cutting there would leave an empty path.
    if (slash <= 0) return QUrl::fromLocalFile(QStringLiteral("/"));
    return QUrl::fromLocalFile(path.left(slash));
}

QString fileName(const QUrl& url) {
    return standardizedFileURL(url).fileName();
}

QString baseName(const QUrl& url) {
    const QString name = fileName(url);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at 0 starts the name, so ".avi" stays whole.
    return dot > 0 ? name.left(dot) : name;
}

std::filesystem::path toFilesystemPath(const QUrl& url) {
    const QByteArray native = QFile::encodeName(url.toLocalFile());
    return std::filesystem::path(native.toStdString());
}

QUrl fromFilesystemPath(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path.string())));
}

} // namespace reelmend
