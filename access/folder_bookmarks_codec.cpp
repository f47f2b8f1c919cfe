// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/folder_bookmarks_codec.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace reelmend {

// JSON strings cannot carry raw bytes, so a token goes in as Base64, which is plain ASCII and
// passes through Latin-1 unchanged: the bytes 01 02 03 are stored as "AQID".
QByteArray encodeFolderBookmarks(const QMap<QString, QByteArray>& bookmarks) {
    QJsonObject object;
    for (auto entry = bookmarks.begin(); entry != bookmarks.end(); ++entry)
        object.insert(entry.key(), QString::fromLatin1(entry.value().toBase64()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QMap<QString, QByteArray> decodeFolderBookmarks(const QByteArray& stored) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(stored, &error);
    // Empty input counts as a parse error, and a well-formed top-level array is refused as well.
    if (error.error != QJsonParseError::NoError || !document.isObject()) return {};

    QMap<QString, QByteArray> bookmarks;
    const QJsonObject object = document.object();
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        // Decoding is all or nothing: one bad entry also discards those already decoded.
        if (!entry.value().isString()) return {};
        const auto decoded = QByteArray::fromBase64Encoding(
            entry.value().toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) return {};
        bookmarks.insert(entry.key(), *decoded);
    }
    return bookmarks;
}

} // namespace reelmend
