// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/saved_playlists_codec.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace reelmend {
namespace {

// 2001-01-01 00:00:00 UTC, the stored dates' zero, in milliseconds since the Unix epoch.
constexpr qint64 referenceMSecs = 978'307'200'000;

// QUuid prints lower case, so the text is raised here. readUuid compares against this same
// spelling, which keeps writing and reading in step.
QString uuidText(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// Nothing for a date that has no place on the time line.
std::optional<double> storedDate(const QDateTime& date) {
    // An invalid date has no meaningful millisecond count, so it is refused here and the encoder
    // gives up instead of storing a made-up moment.
    if (!date.isValid()) return std::nullopt;
    // The subtraction is done in whole milliseconds before the division, so no precision is lost
    // to the large epoch offset. 2001-01-01 00:00:01.500 UTC gives 1500 / 1000.0 = 1.5; earlier
    // dates than the zero come out negative.
    return static_cast<double>(date.toMSecsSinceEpoch() - referenceMSecs) / 1000.0;
}

// Undoes storedDate: 1.5 becomes 1500 + 978307200000 milliseconds. date may be overwritten even
// when the result is false, so callers use it only after true.
bool readDate(const QJsonValue& value, QDateTime& date) {
    if (!value.isDouble()) return false;
    const double msecs = value.toDouble() * 1000.0 + static_cast<double>(referenceMSecs);
    // Beyond this the milliseconds do not fit a 64-bit count.
    if (!std::isfinite(msecs) || std::abs(msecs) > 9.0e18) return false;
    // Rounding matters because seconds held as a double can land a hair below the whole
    // millisecond, and cutting off the fraction would then move the date by one.
    date = QDateTime::fromMSecsSinceEpoch(std::llround(msecs), Qt::UTC);
    return date.isValid();
}

// A missing key reads as an undefined value and fails the string test, so the id is required. id
// is overwritten before the last check and means nothing after false.
bool readUuid(const QJsonObject& object, const QString& key, QUuid& id) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) return false;
    const QString text = value.toString();
    // QUuid also takes braces and returns the nil id for anything it cannot parse; only the
    // 36-character form reads back as the text it came from.
    id = QUuid::fromString(text);
    // Text such as "abc" parses to the nil id, whose own text differs, so it is refused. Letter
    // case is ignored, so lower-case ids are read too.
    return uuidText(id).compare(text, Qt::CaseInsensitive) == 0;
}

bool readString(const QJsonObject& object, const QString& key, QString& text) {
    const QJsonValue value = object.value(key);
    // The type is tested first because toString() gives an empty string for a number or an object,
    // which would pass for a real text.
    if (!value.isString()) return false;
    text = value.toString();
    return true;
}

// Paths are written absolute; any other text is no stored path, as a file cannot be found by it.
bool readPath(const QJsonValue& value, LocalFile& file) {
    // Only the form of the path is checked, not whether a file is there, so an entry whose movie
    // was moved or deleted still loads.
    if (!value.isString() || !QDir::isAbsolutePath(value.toString())) return false;
    file = LocalFile(value.toString());
    return true;
}

// Absent and null both leave the field absent; any other value must have the right type.
bool isAbsent(const QJsonValue& value) {
    return value.isUndefined() || value.isNull();
}

// Fills item field by field and stops at the first one that does not fit, so a false result leaves
// it half filled and readPlaylist drops it. item must come in freshly made: absent optional fields
// are not reset here.
bool readItem(const QJsonValue& value, SavedPlaylistItem& item) {
    if (!value.isObject()) return false;
    const QJsonObject object = value.toObject();
    if (!readUuid(object, QStringLiteral("id"), item.id) ||
        !readUuid(object, QStringLiteral("sourceItemID"), item.sourceItemID) ||
        !readPath(object.value(QStringLiteral("inputPath")), item.inputPath) ||
        !readString(object, QStringLiteral("displayName"), item.displayName))
        return false;

    const QJsonValue outputPath = object.value(QStringLiteral("outputPath"));
    if (!isAbsent(outputPath)) {
        LocalFile movie;
        if (!readPath(outputPath, movie)) return false;
        item.outputPath = movie;
    }
    const QJsonValue bookmark = object.value(QStringLiteral("outputBookmark"));
    if (!isAbsent(bookmark)) {
        if (!bookmark.isString()) return false;
        // Standard alphabet with padding, as written; Qt alone would also take it unpadded.
        const QByteArray text = bookmark.toString().toLatin1();
        // Without the abort flag Qt skips characters outside the alphabet and returns bytes that
        // differ from the bookmark stored.
        const QByteArray::FromBase64Result bytes =
            QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        // "QUI=" has four characters and decodes to two bytes, while "QUI" has three and is
        // refused. The result must be tested before it is dereferenced below.
        if (text.size() % 4 != 0 || !bytes) return false;
        item.outputBookmark = *bytes;
    }
    const QJsonValue duration = object.value(QStringLiteral("duration"));
    if (!isAbsent(duration)) {
        if (!duration.isDouble()) return false;
        item.duration = duration.toDouble();
    }

    // Unlike the three fields above, the state is required, so a missing or null one fails the
    // entry.
    const QJsonValue state = object.value(QStringLiteral("state"));
    if (!state.isString()) return false;
    const std::optional<PlaybackQueueState> parsed =
        playbackQueueStateFromRawValue(state.toString());
    // A state text that is not recognised fails the entry, and through readPlaylist and
    // decodeSavedPlaylists the whole list.
    if (!parsed) return false;
    item.state = *parsed;
    return true;
}

// Works as readItem does: the first misfit ends it, and the caller must pass a new playlist, since
// items are appended and an absent completedAt is left alone.
bool readPlaylist(const QJsonValue& value, SavedPlaylist& playlist) {
    if (!value.isObject()) return false;
    const QJsonObject object = value.toObject();
    if (!readUuid(object, QStringLiteral("id"), playlist.id) ||
        !readDate(object.value(QStringLiteral("createdAt")), playlist.createdAt))
        return false;

    const QJsonValue completedAt = object.value(QStringLiteral("completedAt"));
    if (!isAbsent(completedAt)) {
        QDateTime date;
        if (!readDate(completedAt, date)) return false;
        playlist.completedAt = date;
    }

    const QJsonValue items = object.value(QStringLiteral("items"));
    if (!items.isArray()) return false;
    // Entries keep their stored order. An empty array is accepted and gives a playlist without
    // items.
    for (const QJsonValue& entry : items.toArray()) {
        SavedPlaylistItem item;
        if (!readItem(entry, item)) return false;
        playlist.items.append(std::move(item));
    }

    const QJsonValue isComplete = object.value(QStringLiteral("isComplete"));
    // toBool() turns any other type into false, so without this test a damaged value would read as
    // an unfinished playlist.
    if (!isComplete.isBool()) return false;
    playlist.isComplete = isComplete.toBool();
    return true;
}

// The keys and types here must stay those readItem expects; a change on one side alone makes
// stored lists unreadable. On false the object is incomplete and writePlaylist discards it.
bool writeItem(const SavedPlaylistItem& item, QJsonObject& object) {
    object.insert(QStringLiteral("id"), uuidText(item.id));
    object.insert(QStringLiteral("sourceItemID"), uuidText(item.sourceItemID));
    object.insert(QStringLiteral("inputPath"), item.inputPath.path());
    object.insert(QStringLiteral("displayName"), item.displayName);
    if (item.outputPath) object.insert(QStringLiteral("outputPath"), item.outputPath->path());
    if (item.outputBookmark)
        object.insert(QStringLiteral("outputBookmark"),
                      QString::fromLatin1(item.outputBookmark->toBase64()));
    if (item.duration) {
        // JSON has no infinities or NaN.
        if (!std::isfinite(*item.duration)) return false;
        object.insert(QStringLiteral("duration"), *item.duration);
    }
    object.insert(QStringLiteral("state"), rawValue(item.state));
    return true;
}

// The counterpart of readPlaylist. One date or item that cannot be written fails the playlist,
// since a partial one would look whole when read back.
bool writePlaylist(const SavedPlaylist& playlist, QJsonObject& object) {
    const std::optional<double> createdAt = storedDate(playlist.createdAt);
    if (!createdAt) return false;
    object.insert(QStringLiteral("id"), uuidText(playlist.id));
    object.insert(QStringLiteral("createdAt"), *createdAt);
    if (playlist.completedAt) {
        const std::optional<double> completedAt = storedDate(*playlist.completedAt);
        if (!completedAt) return false;
        object.insert(QStringLiteral("completedAt"), *completedAt);
    }
    QJsonArray items;
    for (const SavedPlaylistItem& item : playlist.items) {
        QJsonObject entry;
        if (!writeItem(item, entry)) return false;
        items.append(entry);
    }
    object.insert(QStringLiteral("items"), items);
    object.insert(QStringLiteral("isComplete"), playlist.isComplete);
    return true;
}

} // namespace

QByteArray encodeSavedPlaylists(const QList<SavedPlaylist>& playlists) {
    QJsonArray array;
    for (const SavedPlaylist& playlist : playlists) {
        QJsonObject object;
        // Leaving out just this playlist would silently lose it at the next save, so the whole
        // encoding is given up.
        if (!writePlaylist(playlist, object)) return {};
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<SavedPlaylist>> decodeSavedPlaylists(const QByteArray& stored) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(stored, &error);
    // Empty input is a parse error and so gives nothing, whereas "[]" gives an empty list; a
    // caller can tell the two apart.
    if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;

    QList<SavedPlaylist> playlists;
    for (const QJsonValue& entry : document.array()) {
        // Made anew in each round, so no items or completion date carry over from the playlist
        // before.
        SavedPlaylist playlist;
        if (!readPlaylist(entry, playlist)) return std::nullopt;
        playlists.append(std::move(playlist));
    }
    return playlists;
}

} // namespace reelmend
