// SPDX-License-Identifier: GPL-3.0-or-later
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
    // Built without a service address, as distribution packages are: the package manager
    // brings updates, so the application never checks for them itself.
    bool updatesFromDistribution = false;

    static AppConfig defaults();
    // Reads configFile (an INI file with the keys serviceURL, analyticsToken, vlcDownloadURL,
    // websiteURL and privacyPolicyURL) over the defaults, then the REELMEND_* environment
    // variables over both. A missing file is no error. REELMEND_SERVICE_URL set and empty turns
    // the service off (no update check, no usage counts); DO_NOT_TRACK=1 turns the usage counts
    // off (the update check is not affected).
    static AppConfig
    load(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
         const QString& configFile = defaultConfigFile());
    // reelmend-service.conf in the user's config folder for Quillbrook. Its older name,
    // reelmend.conf, differed from the preferences file Reelmend.conf only by letter case; when
    // the new file is missing, an old one that is really another file is copied to it once.
    static QString defaultConfigFile();
    static void adoptOlderConfigFile(const QString& folder);
};

} // namespace reelmend
