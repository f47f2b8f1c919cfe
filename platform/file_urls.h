// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>
#include <filesystem>

namespace reelmend {

// File URLs as the model uses them. Standardizing removes "." and ".." components and a
// trailing slash; links are never resolved.
QUrl standardizedFileURL(const QUrl& url);
// The key of a folder in the permission dictionary: its standardized path, compared exactly.
QString folderKey(const QUrl& folder);
// The URL without its last path component, standardized.
QUrl parentFolderURL(const QUrl& file);
QString fileName(const QUrl& url);
// The file name with its last extension removed ("a.b.avi" gives "a.b").
QString baseName(const QUrl& url);
std::filesystem::path toFilesystemPath(const QUrl& url);
QUrl fromFilesystemPath(const std::filesystem::path& path);

} // namespace reelmend
