// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/app_config.h"
#include "tests/support/temp_dir.h"

#include <QSettings>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Checks how the configuration is put together: built-in defaults, overridden by an INI file,
// overridden in turn by environment variables. The environment is passed in as an object and the
// files live in temporary folders, so the machine's own settings play no part. Further tests cover
// the values that switch services off and the single adoption of settings from an older file.
TEST(AppConfigTest, FileOverridesDefaultsAndTheEnvironmentOverridesBoth) {
    TempDir dir;
    const QString file = QString::fromStdString((dir / "reelmend.conf").string());
    {
        // QSettings writes its changes at the latest when destroyed, so the inner block makes sure
        // the file is on disk before load reads it.
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue("serviceURL", "https://file.example");
        settings.setValue("analyticsToken", "from-file");
    }
    QProcessEnvironment environment;
    EXPECT_EQ(AppConfig::load(environment, file).serviceURL, QUrl("https://file.example"));
    EXPECT_EQ(AppConfig::load(environment, file).analyticsToken, "from-file");
    EXPECT_TRUE(
        AppConfig::load(environment, QString()).analyticsToken.isEmpty()); // no built-in token

    environment.insert("REELMEND_SERVICE_URL", "http://127.0.0.1:9");
    environment.insert("REELMEND_ANALYTICS_TOKEN", "from-environment");
    const AppConfig config = AppConfig::load(environment, file);
    EXPECT_EQ(config.serviceURL, QUrl("http://127.0.0.1:9"));
    EXPECT_EQ(config.analyticsToken, "from-environment");
    // Neither the file nor the environment sets this one, so the default has to come through
    // untouched.
    EXPECT_EQ(config.privacyPolicyURL, AppConfig::defaults().privacyPolicyURL);
}

TEST(AppConfigTest, DefaultsCarryTheServiceAddressTheBuildWasGiven) {
    const AppConfig config = AppConfig::defaults();
    EXPECT_EQ(config.serviceURL, QUrl(QStringLiteral(REELMEND_BUILT_SERVICE_URL)));
    // A build without an address is a distribution's package, whose package manager updates it.
    EXPECT_EQ(config.updatesFromDistribution, config.serviceURL.isEmpty());
}

TEST(AppConfigTest, DoNotTrackTurnsTheUsageCountsOff) {
    QProcessEnvironment environment;
    environment.insert("REELMEND_ANALYTICS_TOKEN", "token");
    environment.insert("REELMEND_SERVICE_URL", "https://service.example");
    // A token is set as well, and this variable must win over it. The service address from the
    // same environment stays in force.
    environment.insert("DO_NOT_TRACK", "1");
    const AppConfig config = AppConfig::load(environment, QString());
    EXPECT_TRUE(config.analyticsToken.isEmpty());
    EXPECT_EQ(config.serviceURL, QUrl("https://service.example")); // updates still checked
}

TEST(AppConfigTest, AnEmptyServiceAddressTurnsTheServiceOff) {
    TempDir dir;
    const QString file = QString::fromStdString((dir / "reelmend.conf").string());
    // The temporary QSettings is destroyed at the end of the statement, which writes the file
    // before load runs.
    QSettings(file, QSettings::IniFormat).setValue("serviceURL", "https://file.example");
    QProcessEnvironment environment;
    environment.insert("REELMEND_ANALYTICS_TOKEN", "token");
    // A blank value counts as set: the two spaces are trimmed to an empty address that replaces
    // the one in the file, rather than falling back to it.
    environment.insert("REELMEND_SERVICE_URL", "  ");
    const AppConfig config = AppConfig::load(environment, file);
    EXPECT_TRUE(config.serviceURL.isEmpty()); // no usage counts, nothing looked up
    EXPECT_TRUE(config.updatesFromDistribution); // no update check
}

// The service settings once lived in reelmend.conf, beside the preferences in Reelmend.conf.
TEST(AppConfigTest, OlderConfigFileIsAdoptedOnceUnlessItIsThePreferencesFile) {
    // Opens the file anew at each call and gives an empty string when the key is missing, so a
    // failed adoption shows up as a mismatch.
    const auto read = [](const std::filesystem::path& path) {
        return QSettings(QString::fromStdString(path.string()), QSettings::IniFormat)
            .value("serviceURL")
            .toString();
    };
    {
        TempDir dir;
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before adoption starts. The key stands before any section header, and QSettings reads it
        // as a general key.
        std::ofstream(dir / "reelmend.conf") << "serviceURL=https://older.example\n";
        std::ofstream(dir / "Reelmend.conf") << "[General]\nautoPlay=false\n";
        AppConfig::adoptOlderConfigFile(QString::fromStdString(dir.path().string()));
        EXPECT_EQ(read(dir / "reelmend-service.conf"), "https://older.example");
        EXPECT_TRUE(std::filesystem::exists(dir / "reelmend.conf")); // never deleted

        // Once adopted, the new file is what counts.
        std::ofstream(dir / "reelmend.conf") << "serviceURL=https://changed.example\n";
        // The second call finds reelmend-service.conf already there and must leave it alone, so
        // the older address is still read although the old file has changed.
        AppConfig::adoptOlderConfigFile(QString::fromStdString(dir.path().string()));
        EXPECT_EQ(read(dir / "reelmend-service.conf"), "https://older.example");
    }
    {
        // As on a file system that ignores letter case: both names are one file.
        TempDir dir;
        std::ofstream(dir / "Reelmend.conf") << "[General]\nautoPlay=false\n";
        // The hard link gives one file two names, which reproduces the situation on a file system
        // that tells letter case apart.
        std::filesystem::create_hard_link(dir / "Reelmend.conf", dir / "reelmend.conf");
        AppConfig::adoptOlderConfigFile(QString::fromStdString(dir.path().string()));
        // The older name leads to the preferences here, so nothing may be adopted: preferences
        // must not end up as service settings.
        EXPECT_FALSE(std::filesystem::exists(dir / "reelmend-service.conf"));
        EXPECT_TRUE(std::filesystem::exists(dir / "Reelmend.conf"));
    }
}

} // namespace
} // namespace reelmend::test
