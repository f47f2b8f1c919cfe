// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/update_manifest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace reelmend {
namespace {

// Accepts ASCII digits only. QChar::isDigit() also takes digits of other scripts, which the
// comparison by code unit below could not rank by value.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<AppUpdateManifest> decodeUpdateManifest(const QByteArray& body) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();

    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue download = object.value(QLatin1String("download_url"));
    const QJsonValue message = object.value(QLatin1String("message"));
    if (!version.isString() || !download.isString()) return std::nullopt;
    // An absent or null message is fine, but one of another type rejects the whole manifest.
    if (!message.isUndefined() && !message.isNull() && !message.isString()) return std::nullopt;

    // StrictMode refuses a malformed address, where the default mode would try to repair it.
    const QUrl url(download.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;

    AppUpdateManifest manifest{version.toString(), url, std::nullopt};
    if (message.isString()) manifest.message = message.toString();
    return manifest;
}

// Walks both strings together, digit runs by value and other characters by code unit. For "1.10"
// and "1.9" the first run and the dot match, then two digits against one give 1; "1.02" equals
// "1.2".
int compareVersions(const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            // Compare the two digit runs by value: skip leading zeros, then longer is larger.
            qsizetype endA = i, endB = j;
            while (endA < a.size() && isDigit(a[endA])) ++endA;
            while (endB < b.size() && isDigit(b[endB])) ++endB;
            // Stopping one short of the end keeps a digit, so "000" is compared as "0".
            qsizetype startA = i, startB = j;
            while (startA < endA - 1 && a[startA] == u'0') ++startA;
            while (startB < endB - 1 && b[startB] == u'0') ++startB;
            const qsizetype lengthA = endA - startA, lengthB = endB - startB;
            if (lengthA != lengthB) return lengthA < lengthB ? -1 : 1;
            // With equal lengths, text order is numeric order, so no conversion is needed and long
            // runs cannot overflow.
            const int digits =
                QStringView(a).mid(startA, lengthA).compare(QStringView(b).mid(startB, lengthB));
            if (digits != 0) return digits < 0 ? -1 : 1;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j]) return a[i].unicode() < b[j].unicode() ? -1 : 1;
        ++i;
        ++j;
    }
    // One string is a prefix of the other up to leading zeros, and the longer ranks higher:
    // "1.2.1" is above "1.2".
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

} // namespace reelmend
