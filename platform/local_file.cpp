// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/local_file.h"

#include <QDir>
#include <QFile>

namespace reelmend {
namespace {

// QDir::cleanPath keeps ".." parts it cannot take away; above the root there is only the root.
QString normalised(const QString& absolute) {
    QString path = QDir::cleanPath(absolute);
    // Each pass drops one leading "/..": "/../../a" becomes "/../a", then "/a". A bare "/.." ends
    // up empty, which the return turns into the root.
    while (path == QLatin1String("/..") || path.startsWith(QLatin1String("/../")))
        path.remove(0, 3);
    return path.isEmpty() ? QStringLiteral("/") : path;
}

} // namespace

// The current folder is joined before normalising, so "../a" from "/home/u" gives "/home/a". An
// empty path gives the current folder itself.
LocalFile::LocalFile(const QString& path)
    : path_(normalised(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path)) {}

LocalFile::LocalFile(const std::filesystem::path& path)
    : LocalFile(QFile::decodeName(QByteArray::fromStdString(path.string()))) {}

std::optional<LocalFile> LocalFile::fromUrl(const QUrl& url) {
    if (!url.isLocalFile()) return std::nullopt;
    const QString host = url.host();
    // Past this point the host is dropped, so another machine's "/a" would pass for the local one.
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString path = url.path(QUrl::FullyDecoded);
    // The constructor would take an empty path for the current folder.
    if (path.isEmpty()) return std::nullopt;
    return LocalFile(path);
}

std::filesystem::path LocalFile::native() const {
    return std::filesystem::path(QFile::encodeName(path_).toStdString());
}

LocalFile LocalFile::parent() const {
    LocalFile folder;
    const qsizetype slash = path_.lastIndexOf(u'/');
    // A prefix of a normalised path is itself normalised, so it is assigned directly. For "/a" and
    // "/" the slash is at 0 and the default root stays.
    if (slash > 0) folder.path_ = path_.left(slash);
    return folder;
}

LocalFile LocalFile::child(const QString& name) const {
    // Normalising turns "//a", built from the root, into "/a"; a name of ".." gives the parent.
    return LocalFile(path_ + u'/' + name);
}

QString LocalFile::fileName() const {
    return path_.mid(path_.lastIndexOf(u'/') + 1);
}

QString LocalFile::baseName() const {
    const QString name = fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.left(dot) : name;
}

} // namespace reelmend
