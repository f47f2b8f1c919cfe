#include "platform/app_config.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#ifndef REELMEND_DEFAULT_SERVICE_URL
#define REELMEND_DEFAULT_SERVICE_URL ""
#endif

namespace reelmend {
namespace {

void overrideURL(QUrl& value, const QString& text) {
    if (!text.isEmpty()) value = QUrl(text.trimmed());
}

} // namespace

AppConfig AppConfig::defaults() {
    AppConfig config;
    config.serviceURL = QUrl(QStringLiteral(REELMEND_DEFAULT_SERVICE_URL));
    config.vlcDownloadURL = QUrl(QStringLiteral("https://www.videolan.org/vlc/"));
    config.websiteURL = QUrl(QStringLiteral("https://quillbrook.com/"));
    config.privacyPolicyURL = QUrl(QStringLiteral("https://quillbrook.com/privacy-policy/"));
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
    overrideURL(config.serviceURL, environment.value(QStringLiteral("REELMEND_SERVICE_URL")));
    if (environment.contains(QStringLiteral("REELMEND_ANALYTICS_TOKEN")))
        config.analyticsToken = environment.value(QStringLiteral("REELMEND_ANALYTICS_TOKEN"));
    overrideURL(config.vlcDownloadURL, environment.value(QStringLiteral("REELMEND_VLC_URL")));
    overrideURL(config.websiteURL, environment.value(QStringLiteral("REELMEND_WEBSITE_URL")));
    overrideURL(config.privacyPolicyURL, environment.value(QStringLiteral("REELMEND_PRIVACY_URL")));
    config.analyticsToken = config.analyticsToken.trimmed();
    return config;
}

QString AppConfig::defaultConfigFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(folder).filePath(QStringLiteral("Quillbrook/reelmend.conf"));
}

} // namespace reelmend
