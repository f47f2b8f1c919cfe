// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preference_keys.h"
#include "tests/support/model_fixture.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace reelmend::test {
namespace {

using AppModelCreationTest = ModelFixture;

// Starts from empty settings: the three options are on, nothing is selected, shown or running, and
// an identifier has been made and stored.
TEST_F(AppModelCreationTest, FirstLaunchTurnsOptionsOnAndMakesAnIdentifier) {
    AppModel& m = model();
    EXPECT_TRUE(m.revealWhenFinished());
    EXPECT_TRUE(m.autoPlay());
    EXPECT_TRUE(m.autoConvert());
    EXPECT_EQ(m.updates().updateCheckStatus(), "Not checked yet");
    EXPECT_FALSE(m.updates().lastUpdateCheckDate());
    EXPECT_TRUE(m.items().isEmpty());
    EXPECT_FALSE(m.folderPermissions().outputFolder());
    EXPECT_TRUE(m.folderPermissions().folderBookmarks().isEmpty());
    EXPECT_EQ(m.banners().errorMessageSequence(), 0);
    EXPECT_FALSE(m.isProcessing() || m.showingAbout() || m.showingHelp());
    EXPECT_FALSE(m.helpTopic() || m.banners().banner() || m.scrollRequest() || m.selectedItemID());
    EXPECT_FALSE(m.playlists().expandedPlaylistID() || m.updates().availableUpdate() ||
                 m.updates().isCheckingForUpdates());
    EXPECT_TRUE(m.playbackQueue().playbackQueue().isEmpty() &&
                m.playlists().savedPlaylists().isEmpty());

    // Read from the settings rather than the model, to show that the identifier was written and
    // not just held in memory.
    const QString stored = settings->value(preference_keys::analyticsInstallID).toString();
    EXPECT_EQ(stored, m.analytics().installID());
    // An upper-case UUID without braces. The anchors make the whole text match, not just a part of
    // it.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                    .match(stored)
                    .hasMatch())
        << stored.toStdString();
    // A second model on the same settings must take over the stored identifier instead of making
    // another.
    EXPECT_EQ(relaunch().analytics().installID(), stored);
}

TEST_F(AppModelCreationTest, StoredValuesAreReadAndUnreadableOnesFallBack) {
    // One set of stored settings and what a model made from them must report.
    struct Case {
        std::string name;
        QMap<QString, QVariant> stored;
        bool revealWhenFinished, autoPlay, autoConvert;
        QString status;
        bool hasCheckDate;
    };
    // Given in UTC so that the comparison does not depend on the time zone of the machine.
    const QDateTime checked(QDate(2026, 11, 30), QTime(8, 15), Qt::UTC);
    // An option that isn't stored counts as on. A date without a status gets a text of its own,
    // while a date that can't be read counts as no check at all. An empty status is treated like a
    // missing one.
    const std::vector<Case> cases = {
        {"OnlyAutoPlayOff",
         {{preference_keys::autoPlay, false}},
         true,
         false,
         true,
         "Not checked yet",
         false},
        {"AllOff",
         {{preference_keys::revealWhenFinished, false},
          {preference_keys::autoPlay, false},
          {preference_keys::autoConvert, false}},
         false,
         false,
         false,
         "Not checked yet",
         false},
        {"DateWithoutStatus",
         {{preference_keys::lastUpdateCheck, checked}},
         true,
         true,
         true,
         "Previous check recorded",
         true},
        {"DateAndStatus",
         {{preference_keys::lastUpdateCheck, checked},
          {preference_keys::lastUpdateStatus, "Up to date"}},
         true,
         true,
         true,
         "Up to date",
         true},
        {"NotADate",
         {{preference_keys::lastUpdateCheck, QStringLiteral("yesterday")}},
         true,
         true,
         true,
         "Not checked yet",
         false},
        {"EmptyStatus",
         {{preference_keys::lastUpdateStatus, QString()}},
         true,
         true,
         true,
         "Not checked yet",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case and its model stored. The new values must be in place
        // before the relaunch, because the model reads them as it is made.
        settings->clear();
        for (auto it = c.stored.begin(); it != c.stored.end(); ++it)
            settings->setValue(it.key(), it.value());
        AppModel& m = relaunch();
        EXPECT_EQ(m.revealWhenFinished(), c.revealWhenFinished);
        EXPECT_EQ(m.autoPlay(), c.autoPlay);
        EXPECT_EQ(m.autoConvert(), c.autoConvert);
        EXPECT_EQ(m.updates().updateCheckStatus(), c.status);
        EXPECT_EQ(m.updates().lastUpdateCheckDate().has_value(), c.hasCheckDate);
        if (c.hasCheckDate) {
            EXPECT_EQ(*m.updates().lastUpdateCheckDate(), checked);
        }
    }
}

TEST_F(AppModelCreationTest, EmptyIdentifierIsReplacedAndWrittenBack) {
    settings->setValue(preference_keys::analyticsInstallID, QString());
    const QString made = relaunch().analytics().installID();
    // 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(made.size(), 36);
    // Without the write-back, each launch would find the empty value again and make a different
    // identifier.
    EXPECT_EQ(settings->value(preference_keys::analyticsInstallID).toString(), made);
}

TEST_F(AppModelCreationTest, OptionsAreStoredOnEveryAssignmentAndSurviveARelaunch) {
    AppModel& m = model();
    QSignalSpy autoConvertSpy(&m, &AppModel::autoConvertChanged);
    m.setAutoConvert(false);
    m.setAutoConvert(false); // unchanged, yet stored and announced again
    m.setRevealWhenFinished(false);
    // Both assignments are announced, although the second changed nothing.
    EXPECT_EQ(autoConvertSpy.count(), 2);
    EXPECT_EQ(settings->value(preference_keys::autoConvert), QVariant(false));

    // The first model goes away here, so m must not be used after this line.
    AppModel& again = relaunch();
    EXPECT_FALSE(again.autoConvert());
    EXPECT_FALSE(again.revealWhenFinished());
    // This option was never assigned and must keep its default: storing two options may not
    // disturb the third.
    EXPECT_TRUE(again.autoPlay());
}

TEST_F(AppModelCreationTest, StartAndShutdownOwnTheBackgroundJobs) {
    AppModel& m = model();
    // Counts are compared with this baseline, so the test does not depend on how many jobs wait
    // before the start.
    const std::size_t idle = scheduler->pendingCount();
    m.start();
    EXPECT_GT(scheduler->pendingCount(), idle); // the analytics loop waits for its turn
    m.start();                                  // once only
    // Measured after two calls to start. The restart below calls it once and must reach the same
    // count, which shows that the second call added nothing.
    const std::size_t running = scheduler->pendingCount();
    m.shutdown();
    EXPECT_EQ(scheduler->pendingCount(), idle);
    m.start();
    // A shutdown is not final: the model can be started again and gets the same jobs back.
    EXPECT_EQ(scheduler->pendingCount(), running);
    relaunch(); // a model that goes stops them too
    // The new model has not been started, so any count above the baseline would be a job left over
    // from the old one.
    EXPECT_EQ(scheduler->pendingCount(), idle);
}

TEST_F(AppModelCreationTest, OutputFolderIsNotRemembered) {
    // Queues the answer for the folder dialog, so no real dialog is needed.
    dialogs->answers.push_back(QList<QUrl>{QUrl::fromLocalFile(dir.path().c_str())});
    ASSERT_TRUE(model().chooseOutputFolder());
    EXPECT_TRUE(model().folderPermissions().outputFolder());
    // The chosen folder lasts as long as the model, unlike the options, which are read back from
    // the settings.
    EXPECT_FALSE(relaunch().folderPermissions().outputFolder());
}

} // namespace
} // namespace reelmend::test
