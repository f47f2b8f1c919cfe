// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_paths.h"

#include <QDir>

namespace reelmend::paths {

// Splits paths as text without touching the disk; the other functions clean the path first, so
// "/a/b/" ends in "b".
QString standardized(const QString& path) {
    return QDir::cleanPath(path);
}

QString parentFolder(const QString& file) {
    const QString path = standardized(file);
    const qsizetype slash = path.lastIndexOf(u'/');
    // For "/clip.avi" the slash is at 0 and left(0) would be empty, hence the root.
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString fileName(const QString& path) {
    const QString clean = standardized(path);
    return clean.mid(clean.lastIndexOf(u'/') + 1);
}

QString baseName(const QString& path) {
    const QString name = fileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading dot is kept: ".clip" stays whole.
    return dot > 0 ? name.left(dot) : name;
}

} // namespace reelmend::paths
