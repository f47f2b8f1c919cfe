// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/app_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <sys/stat.h>

#ifndef REELMEND_DEFAULT_SERVICE_URL
// Builds the settings in layers, where a later layer replaces only what it names, and settles the
// token once the layers are merged. When load() is called without a path, defaultConfigFile()
// supplies it and first carries an older file over to the current name, so the copy can be read in
// that same call.
#define REELMEND_DEFAULT_SERVICE_URL ""
#endif

namespace reelmend {
namespace {

void overrideURL(QUrl& value, const QString& text) {
    // Empty text keeps the value of the layer below, so a missing key or an unset variable changes
    // nothing.
    if (!text.isEmpty()) value = QUrl(text.trimmed());
}

} // namespace

AppConfig AppConfig::defaults() {
    AppConfig config;
    config.serviceURL = QUrl(QStringLiteral(REELMEND_DEFAULT_SERVICE_URL));
    config.vlcDownloadURL = QUrl(QStringLiteral("https://www.videolan.org/vlc/"));
    config.websiteURL = QUrl(QStringLiteral("https://quillbrook.com/"));
    config.privacyPolicyURL = QUrl(QStringLiteral("https://quillbrook.com/privacy-policy/"));
    // Decided from the built-in address alone: an address given later by the file or the
    // environment does not switch it back.
    config.updatesFromDistribution = config.serviceURL.isEmpty();
    return config;
}

AppConfig AppConfig::load(const QProcessEnvironment& environment, const QString& configFile) {
    AppConfig config = defaults();
    if (!configFile.isEmpty() && QFileInfo::exists(configFile)) {
        const QSettings file(configFile, QSettings::IniFormat);
        overrideURL(config.serviceURL, file.value(QStringLiteral("serviceURL")).toString());
        config.analyticsToken =
            file.value(QStringLiteral("analyticsToken"), config.analyticsToken).toString();
        overrideURL(config.vlcDownloadURL, file.value(QStringLiteral("vlcDownloadURL")).toString());
        overrideURL(config.websiteURL, file.value(QStringLiteral("websiteURL")).toString());
        overrideURL(config.privacyPolicyURL,
                    file.value(QStringLiteral("privacyPolicyURL")).toString());
    }
    // Set and empty, the variable turns the service off, as a build without an address does:
    // no update check, no usage counts, and nothing looked up at start.
    const QString service = QStringLiteral("REELMEND_SERVICE_URL");
    // value() gives an empty string for an unset variable too, so contains() tells the two apart.
    // overrideURL() below skips empty text and would leave the earlier address standing.
    if (environment.contains(service) && environment.value(service).trimmed().isEmpty()) {
        config.serviceURL = QUrl();
        config.updatesFromDistribution = true;
    }
    overrideURL(config.serviceURL, environment.value(service));
    // Tested with contains(), so a variable set to nothing clears the file's token.
    if (environment.contains(QStringLiteral("REELMEND_ANALYTICS_TOKEN")))
        config.analyticsToken = environment.value(QStringLiteral("REELMEND_ANALYTICS_TOKEN"));
    overrideURL(config.vlcDownloadURL, environment.value(QStringLiteral("REELMEND_VLC_URL")));
    overrideURL(config.websiteURL, environment.value(QStringLiteral("REELMEND_WEBSITE_URL")));
    overrideURL(config.privacyPolicyURL, environment.value(QStringLiteral("REELMEND_PRIVACY_URL")));
    // Trimmed after both sources are read, so a token of spaces alone counts as none.
    config.analyticsToken = config.analyticsToken.trimmed();
    // Without a token nothing is sent; repaired videos keep counting in the settings.
    if (environment.value(QStringLiteral("DO_NOT_TRACK")).trimmed() == QLatin1String("1"))
        config.analyticsToken.clear();
    return config;
}

QString AppConfig::defaultConfigFile() {
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("Quillbrook"));
    adoptOlderConfigFile(folder);
    return QDir(folder).filePath(QStringLiteral("reelmend-service.conf"));
}

void AppConfig::adoptOlderConfigFile(const QString& folder) {
    const QDir dir(folder);
    const QString current = dir.filePath(QStringLiteral("reelmend-service.conf"));
    const QString older = dir.filePath(QStringLiteral("reelmend.conf"));
    const QString preferences = dir.filePath(QStringLiteral("Reelmend.conf"));
    struct stat olderInfo {};
    if (QFileInfo::exists(current) || ::stat(QFile::encodeName(older).constData(), &olderInfo) != 0)
        return;
    // On a file system that ignores letter case the older name is the preferences file itself.
    struct stat preferencesInfo {};
    // Equal device and inode numbers mean both names reach one file. Without this test the
    // preferences would be copied and then read as the service settings.
    if (::stat(QFile::encodeName(preferences).constData(), &preferencesInfo) == 0 &&
        preferencesInfo.st_dev == olderInfo.st_dev && preferencesInfo.st_ino == olderInfo.st_ino)
        return;
    // QFile::copy() does not overwrite an existing target. If the copy fails, the new name stays
    // missing and the next call tries again.
    QFile::copy(older, current); // neither file is ever deleted
}

} // namespace reelmend
