// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace reelmend {

// The stored form of the folder permissions: a JSON object from folder key to the Base64 text
// of its token. Anything that does not decode as such reads as no permissions at all.
QByteArray encodeFolderBookmarks(const QMap<QString, QByteArray>& bookmarks);
QMap<QString, QByteArray> decodeFolderBookmarks(const QByteArray& stored);

} // namespace reelmend
