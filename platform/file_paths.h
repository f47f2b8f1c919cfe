// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Absolute file paths as the model names files: standardized, with "." and ".." components and
// a trailing slash removed; links are never resolved.
namespace reelmend::paths {

QString standardized(const QString& path);
// The folder holding the file, standardized; "/" for a file at the root.
QString parentFolder(const QString& file);
QString fileName(const QString& path);
// The file name with its last extension removed ("a.b.avi" gives "a.b").
QString baseName(const QString& path);

} // namespace reelmend::paths
