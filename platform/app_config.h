#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

namespace reelmend {

// Settings that live outside the preferences store: where the maker's web service is, the
// analytics token, and the pages the application links to. Defaults are below in one place;
// the user's config file and then the environment override them.
struct AppConfig {
    QUrl serviceURL;        // update manifest and analytics; empty: no service
    QString analyticsToken; // empty: analytics sends nothing
    QUrl vlcDownloadURL;
    QUrl websiteURL;
    QUrl privacyPolicyURL;

    static AppConfig defaults();
    // Reads configFile (an INI file with the keys serviceURL, analyticsToken, vlcDownloadURL,
    // websiteURL and privacyPolicyURL) over the defaults, then the REELMEND_* environment
    // variables over both. A missing file is no error.
    static AppConfig
    load(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
         const QString& configFile = defaultConfigFile());
    // reelmend.conf in the user's config folder for Quillbrook.
    static QString defaultConfigFile();
};

} // namespace reelmend
