// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace reelmend {

// The document the maker publishes about the newest version.
struct AppUpdateManifest {
    QString version;
    QUrl downloadURL;
    std::optional<QString> message;
};

// Nothing when the body is not such a document: not JSON, a required key missing or of the
// wrong type, or a download address that is not an https URL (a manifest must not be able to
// open local files or other applications).
std::optional<AppUpdateManifest> decodeUpdateManifest(const QByteArray& body);

// Compares version strings the way people read them: runs of digits by their value (1.10 comes
// after 1.9), other characters by their code; a string that extends another comes after it.
int compareVersions(const QString& a, const QString& b);

} // namespace reelmend
