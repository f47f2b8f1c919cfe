// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preference_keys.h"
#include "platform/translations.h"
#include "tests/support/model_fixture.h"
#include "tests/support/test_http_server.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;

// Follows the update checker from a request for the manifest to the status text, the offer and the
// banner. A check runs either automatically, at most once a day and without a banner, or because
// the user asks, and then it ends in a banner when there is nothing new or it failed. The local
// server supplies the manifest and the manual scheduler the time, so days pass at once. The date
// and the status live in the settings, which lets tests plant values from an earlier run. One
// check runs at a time, and helpers wait until it has ended.
const QString kManifest = "/wp-content/uploads/quillbrook-updates/reelmend.json";

class UpdateCheckerTest : public ModelFixture {
protected:
    // Runs before a test first calls model(), so the model is built with the local server's
    // address.
    UpdateCheckerTest() { config.serviceURL = server.baseURL(); }

    // A held answer stays open until the test calls release(), which keeps the check running for
    // as long as needed.
    void serve(int status, const QByteArray& body, bool held = false) {
        server.respond(kManifest, {status, body, "application/json", held});
    }
    // Runs one check to its end: the automatic one, or the one the user asks for.
    void checkAutomatically() {
        // ASSERT_TRUE in a helper leaves only the helper, so after a timeout the test goes on and
        // its own checks fail as well.
        model().updates().checkIfDue();
        ASSERT_TRUE(settle([this] { return !model().updates().isCheckingForUpdates(); }));
    }
    void checkNow() {
        model().updates().checkForUpdatesNow();
        ASSERT_TRUE(settle([this] { return !model().updates().isCheckingForUpdates(); }));
    }
    // Reads the text as stored, which may differ from what updateCheckStatus() shows in another
    // language.
    QString storedStatus() { return settings->value(preference_keys::lastUpdateStatus).toString(); }

    TestHttpServer server;
};

TEST_F(UpdateCheckerTest, NewerVersionIsOfferedWithoutABanner) {
    serve(
        200,
        R"({"version":"1.10","download_url":"https://q.example/get","message":"Faster repairs"})");
    // Attached before the check so that it sees both changes, to running and back, which make the
    // count of 2 below.
    QSignalSpy checking(&model().updates(), &UpdateChecker::isCheckingForUpdatesChanged);
    model().updates().checkIfDue();
    EXPECT_TRUE(model().updates().isCheckingForUpdates());
    EXPECT_EQ(model().updates().updateCheckStatus(), "Checking…");
    // The date is set when the check starts, before any answer, so a check that later fails has a
    // date too.
    EXPECT_EQ(model().updates().lastUpdateCheckDate(), scheduler->now());
    EXPECT_EQ(settings->value(preference_keys::lastUpdateCheck).toDateTime(), scheduler->now());
    ASSERT_TRUE(settle([this] { return !model().updates().isCheckingForUpdates(); }));

    ASSERT_TRUE(model().updates().availableUpdate());
    EXPECT_EQ(model().updates().availableUpdate()->version, "1.10");
    EXPECT_EQ(model().updates().availableUpdate()->message, "Faster repairs");
    EXPECT_EQ(model().updates().updateCheckStatus(), "Update available — 1.10");
    EXPECT_EQ(storedStatus(), "Update available — 1.10");
    // An automatic check reports a new version through the offer and the status alone.
    EXPECT_FALSE(model().banners().banner());
    EXPECT_EQ(checking.count(), 2);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, kManifest);
    EXPECT_EQ(requests[0].headers.value("accept"), "application/json");

    model().updates().openAvailableUpdate();
    // The fake desktop writes down what it was asked to open, so no browser starts.
    EXPECT_EQ(desktop->requests, QStringList{"open https://q.example/get"});
    model().updates().dismissAvailableUpdate();
    EXPECT_FALSE(model().updates().availableUpdate());
}

TEST_F(UpdateCheckerTest, SameVersionAnswersOnlyTheUserWithABanner) {
    serve(200, R"({"version":"1.0.0","download_url":"https://q.example/get"})");
    checkAutomatically();
    EXPECT_EQ(model().updates().updateCheckStatus(), "Up to date");
    EXPECT_FALSE(model().banners().banner());
    // No time has passed since the automatic check, yet this one runs: the daily limit does not
    // apply to the user.
    checkNow();
    ASSERT_TRUE(model().banners().banner());
    EXPECT_EQ(model().banners().banner()->kind, BannerKind::success);
    EXPECT_EQ(model().banners().banner()->text, "You're up to date — Quillbrook Reelmend 1.0.0.");
    EXPECT_EQ(storedStatus(), "Up to date");
}

// The status is kept in English and said in the language of the day it is shown; a text this
// version does not know (an older one's, in its language) is shown as it is.
class TranslatedUpdateCheckerTest : public UpdateCheckerTest {
protected:
    // The translation goes in before the test body first asks for the model.
    TranslatedUpdateCheckerTest() {
        installTranslations(*QCoreApplication::instance(), QLocale(QLocale::German));
    }
    // Translations belong to the application, which all tests in the process share, so English has
    // to come back or later tests would compare against German.
    ~TranslatedUpdateCheckerTest() override {
        installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
    }
};

TEST_F(TranslatedUpdateCheckerTest, TheStatusIsStoredInEnglishAndShownInTheUsersLanguage) {
    serve(200, R"({"version":"1.0.0","download_url":"https://q.example/get"})");
    checkAutomatically();
    EXPECT_EQ(model().updates().updateCheckStatus(), "Auf dem neuesten Stand");
    EXPECT_EQ(storedStatus(), "Up to date");
}

TEST_F(TranslatedUpdateCheckerTest, AStoredStatusIsSaidInTheLanguageOfTheDay) {
    settings->setValue(preference_keys::lastUpdateStatus, "Update available — 2.0");
    // The expected text is looked up with the same context and source string, so this test
    // survives a new wording of the translation.
    EXPECT_EQ(model().updates().updateCheckStatus(),
              QCoreApplication::translate("reelmend::UpdateChecker", "Update available — %1")
                  .arg("2.0"));
    // translate() returns the source text when it finds no translation, and the comparison above
    // could then pass without one; this line rules that out.
    EXPECT_NE(model().updates().updateCheckStatus(), "Update available — 2.0");
}

TEST_F(TranslatedUpdateCheckerTest, AnUnknownStoredStatusIsShownAsItIs) {
    settings->setValue(preference_keys::lastUpdateStatus, "Aktuell (alte Fassung)");
    EXPECT_EQ(model().updates().updateCheckStatus(), "Aktuell (alte Fassung)");
}

TEST_F(UpdateCheckerTest, FailuresKeepAnEarlierOffer) {
    serve(200, R"({"version":"2.0","download_url":"https://q.example/get"})");
    checkAutomatically();
    ASSERT_TRUE(model().updates().availableUpdate());
    // A copy, so that the later comparisons do not depend on the checker's own object.
    const AvailableAppUpdate offered = *model().updates().availableUpdate();

    struct Case {
        std::string name;
        int status;
        QByteArray body;
    };
    // Several of these bodies would be valid offers of 3.0, so each fails for one reason only: the
    // server error for its status, the oversized one for its 70 * 1024 = 71,680 characters of
    // message, and the last for a URL that is not a web address. Had one been accepted, the offer
    // would no longer be 2.0.
    const std::vector<Case> cases = {
        {"NotFound", 404, "{}"},
        {"ServerError", 500, R"({"version":"3.0","download_url":"https://q.example/get"})"},
        {"NotModified", 304, ""},
        {"NotJSON", 200, "<html>down for maintenance</html>"},
        {"Oversized", 200,
         R"({"version":"3.0","download_url":"https://q.example/get","message":")" +
             QByteArray(70 * 1024, 'x') + "\"}"},
        {"BadURL", 200, R"({"version":"3.0","download_url":"file:///etc/passwd"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the banner of the previous case, so the one found below comes from this check.
        model().banners().dismissBanner();
        serve(c.status, c.body);
        checkNow();
        EXPECT_EQ(model().updates().updateCheckStatus(), "Last check failed");
        EXPECT_EQ(storedStatus(), "Last check failed");
        EXPECT_EQ(model().updates().availableUpdate(), offered);
        ASSERT_TRUE(model().banners().banner());
        EXPECT_EQ(model().banners().banner()->kind, BannerKind::error);
        EXPECT_EQ(model().banners().banner()->text,
                  "Unable to check for updates right now. Please try again later.");
    }
}

TEST_F(UpdateCheckerTest, AutomaticChecksReachTheNetworkOnceADay) {
    serve(200, R"({"version":"1.0.0","download_url":"https://q.example/get"})");
    checkAutomatically();
    EXPECT_EQ(server.requestCount(), 1u);

    scheduler->advance(23h);
    model().updates().checkIfDue();
    // checkIfDue sets the running flag at once when it starts a check, so false here means it
    // declined.
    EXPECT_FALSE(model().updates().isCheckingForUpdates());
    EXPECT_EQ(server.requestCount(), 1u);

    scheduler->advance(5min);
    checkNow(); // the user may always ask
    EXPECT_EQ(server.requestCount(), 2u);

    // A full day after the manual check, an automatic one is due again whichever of the two
    // earlier dates counts.
    scheduler->advance(24h);
    checkAutomatically();
    EXPECT_EQ(server.requestCount(), 3u);
}

TEST_F(UpdateCheckerTest, DateInTheFutureBlocksAutomaticChecks) {
    serve(200, R"({"version":"1.0.0","download_url":"https://q.example/get"})");
    // Stored before the relaunch, so that the new model starts with a last check two days ahead.
    settings->setValue(preference_keys::lastUpdateCheck, scheduler->now().addDays(2));
    relaunch();
    model().updates().checkIfDue();
    // The clock is now 71 hours on, only 23 past the stored date, so no check is due. Two hours
    // more make it 25, and the check goes out.
    scheduler->advance(48h + 23h);
    model().updates().checkIfDue();
    EXPECT_EQ(server.requestCount(), 0u);
    scheduler->advance(2h);
    checkAutomatically();
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(UpdateCheckerTest, SecondCheckWhileOneRunsIsDropped) {
    serve(200, R"({"version":"1.0.0","download_url":"https://q.example/get"})", true);
    model().updates().checkIfDue();
    // Makes sure the first request has reached the server, so the second check surely meets one in
    // progress.
    ASSERT_TRUE(settle([this] { return server.requestCount() == 1; }));
    model().updates().checkForUpdatesNow();
    EXPECT_FALSE(model().banners().banner());
    server.release();
    ASSERT_TRUE(settle([this] { return !model().updates().isCheckingForUpdates(); }));
    // Still one request after the release, so the second check was dropped and not queued.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_FALSE(model().banners().banner()); // the running check was an automatic one
}

TEST_F(UpdateCheckerTest, WithoutAServiceOnlyAManualCheckAnswers) {
    // Cleared before the first call to model(), which therefore never knows a service address.
    config.serviceURL = QUrl();
    model().updates().checkIfDue();
    scheduler->runDue();
    EXPECT_EQ(model().updates().updateCheckStatus(), "Not checked yet");
    // An automatic check without a service leaves no date and no failure behind, while the manual
    // one below has to give the user an answer.
    EXPECT_FALSE(model().updates().lastUpdateCheckDate());
    checkNow();
    EXPECT_EQ(model().updates().updateCheckStatus(), "Last check failed");
    EXPECT_EQ(model().banners().banner()->text,
              "Unable to check for updates right now. Please try again later.");
}

} // namespace
} // namespace reelmend::test
