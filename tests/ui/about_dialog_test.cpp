// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_search.h"
#include "platform/preference_keys.h"
#include "tests/support/model_fixture.h"
#include "ui/about_dialog.h"
#include "ui/help_dialog.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace reelmend::test {
namespace {

// Checks the About sheet's texts, dates and update button on a dialog without a parent, then how
// the main window opens and closes its sheets as the model asks. AboutDialogTest builds its dialog
// on first use, so a test has to prepare settings, clock and configuration before it calls
// dialog() or a helper that goes through it. MainWindowSheetsTest changes the model or sends a
// help request and looks for the dialog among the window's children. Both fixtures work on the
// model that ModelFixture provides.
class AboutDialogTest : public ModelFixture {
protected:
    // The expected dates, such as "1 Dec 2026 14:30", are in British form. The default locale
    // belongs to the whole process, so the destructor puts the system's back for the tests that
    // follow.
    AboutDialogTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~AboutDialogTest() override { QLocale::setDefault(QLocale::system()); }

    // After dialog_.reset() the next call builds a new sheet; pointers to the old one's labels and
    // buttons do not survive that.
    AboutDialog& dialog() {
        if (!dialog_) dialog_ = std::make_unique<AboutDialog>(model(), nullptr);
        return *dialog_;
    }
    QString text(const char* name) {
        const auto* label = dialog().findChild<QLabel*>(QString::fromLatin1(name));
        // A missing label gives a text that names it, so the comparison fails with a readable
        // message instead of a null dereference.
        return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
    }
    // Null when the sheet has no such button, which the distribution test relies on.
    QPushButton* checkNow() { return dialog().findChild<QPushButton*>("checkNowButton"); }
    bool busy() {
        // isVisibleTo tells whether the indicator would show if the dialog did, so it also works
        // on a dialog that was never shown, where isVisible() is false.
        return dialog().findChild<QWidget*>("checkingIndicator")->isVisibleTo(&dialog());
    }

    std::unique_ptr<AboutDialog> dialog_;
};

TEST_F(AboutDialogTest, BeforeAnyCheckShowsTheFixedTextsAndNoDates) {
    EXPECT_EQ(text("aboutTitle"), "Quillbrook Reelmend");
    EXPECT_EQ(text("aboutVersion"), "Version 1.0.0");
    // Who made the app, once.
    EXPECT_EQ(text("aboutEdition"), "A free app from Quillbrook");
    EXPECT_FALSE(dialog().findChild<QLabel*>("aboutCredit"));
    EXPECT_EQ(text("aboutDescription"),
              "This app rebuilds a playable QuickTime MOV file directly from the Motion JPEG "
              "frames in a Bambu Lab compatible 3D printer AVI timelapse. It does not recompress "
              "the video and does not alter the original file.");
    EXPECT_EQ(text("updateNote"),
              "Reelmend looks for a new version by itself at most once a day, without "
              "interrupting you. The dates above say when it last looked and when it will look "
              "next.");
    EXPECT_EQ(text("trademarkNotice"),
              "Bambu Lab is a trademark of its respective owner. Quillbrook Reelmend is an "
              "independent third-party application and is not affiliated with, sponsored by, or "
              "endorsed by Bambu Lab.");
    // With no check on record, phrases stand in for both dates.
    EXPECT_EQ(text("lastCheckedValue"), "Not yet checked");
    EXPECT_EQ(text("nextCheckValue"), "When the app is next used");
    EXPECT_EQ(text("updateStatusValue"), "Not checked yet");
    EXPECT_EQ(checkNow()->text(), "Check Now");
    EXPECT_TRUE(checkNow()->isEnabled());
    EXPECT_FALSE(busy());

    const auto* website = dialog().findChild<QLabel*>("websiteLink");
    const auto* privacy = dialog().findChild<QLabel*>("privacyLink");
    // The address is also kept as a property, so it can be compared with the configuration without
    // taking the link's markup apart.
    EXPECT_EQ(website->property("url").toUrl(), model().config().websiteURL);
    EXPECT_TRUE(website->text().contains(">Quillbrook</a>"));
    EXPECT_EQ(privacy->property("url").toUrl(), model().config().privacyPolicyURL);
    EXPECT_TRUE(privacy->text().contains(">Privacy Policy</a>"));
}

TEST_F(AboutDialogTest, NextCheckIsADayAfterTheLastUntilThatMomentHasPassed) {
    // A local time, so the expected texts do not depend on the machine's time zone.
    const QDateTime last(QDate(2026, 11, 30), QTime(14, 30), Qt::LocalTime);
    // The date is put straight into the settings, so no check has to run to produce it.
    settings->setValue(QLatin1String(preference_keys::lastUpdateCheck), last);
    // The limit is exactly 24 hours: at 23 the sheet still names 1 Dec 14:30, and at 24 that
    // moment has come and the text turns to "Due now".
    const struct {
        int hoursLater;
        const char* next;
    } cases[] = {
        {1, "1 Dec 2026 14:30"}, {23, "1 Dec 2026 14:30"}, {24, "Due now"}, {72, "Due now"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hoursLater);
        scheduler->setNow(last.addSecs(c.hoursLater * 3600));
        // The old sheet was built under the previous time; dropping it makes text() build one that
        // sees the new clock.
        dialog_.reset();
        EXPECT_EQ(text("lastCheckedValue"), "30 Nov 2026 14:30");
        EXPECT_EQ(text("nextCheckValue"), c.next);
    }
}

TEST_F(AboutDialogTest, CheckNowFollowsTheRunningCheckToItsEnd) {
    dialog().show();
    // The sheet keeps its width whatever the status says, and shows all of its content.
    const auto fits = [this] {
        EXPECT_EQ(dialog().width(), 560);
        // The layout's minimum height is what the content needs; any less would cut something off.
        EXPECT_GE(dialog().height(), dialog().layout()->minimumSize().height());
    };
    fits();
    // The click only begins the check. Its outcome waits for runDue() below, which leaves the
    // running state open to inspection.
    QTest::mouseClick(checkNow(), Qt::LeftButton);
    fits();
    EXPECT_EQ(checkNow()->text(), "Checking…");
    EXPECT_FALSE(checkNow()->isEnabled());
    EXPECT_TRUE(busy());
    EXPECT_EQ(text("updateStatusValue"), "Checking…");
    // The dates count from the start of the check: while it still runs, the last one is already
    // now and the next a day later.
    EXPECT_EQ(text("lastCheckedValue"), AboutDialog::formatCheckDate(scheduler->now()));
    EXPECT_EQ(text("nextCheckValue"), AboutDialog::formatCheckDate(scheduler->now().addDays(1)));

    scheduler->runDue(); // no web service in the fixture: the check fails
    EXPECT_EQ(checkNow()->text(), "Check Now");
    EXPECT_TRUE(checkNow()->isEnabled());
    EXPECT_FALSE(busy());
    EXPECT_EQ(text("updateStatusValue"), "Last check failed");
    // A check the user asked for reports its failure in a banner as well as in the sheet.
    EXPECT_TRUE(model().banners().banner());
    fits();
}

TEST_F(AboutDialogTest, DoneAndReturnCloseThePanel) {
    dialog().show();
    QTest::mouseClick(dialog().findChild<QPushButton*>("doneButton"), Qt::LeftButton);
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    EXPECT_FALSE(dialog().isVisible());

    // The first closing left the result at Accepted; unless it is reset, the second comparison
    // would pass whatever Return did.
    dialog().setResult(QDialog::Rejected);
    dialog().show();
    QTest::keyClick(&dialog(), Qt::Key_Return);
    EXPECT_EQ(dialog().result(), QDialog::Accepted);
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(AboutDialogTest, DistributionPackageLeavesUpdatesToThePackageManager) {
    // Has to come before text() builds the dialog, which leaves out the update controls when this
    // is set.
    config.updatesFromDistribution = true;
    EXPECT_EQ(text("updatesFromDistribution"),
              "Updates come from your distribution's package manager.");
    // findChild finds hidden widgets too, so null means the button does not exist, not that it is
    // merely hidden.
    EXPECT_FALSE(checkNow());
    EXPECT_FALSE(dialog().findChild<QLabel*>("lastCheckedValue"));

    // Asking the model directly starts nothing either and leaves no date behind, so the rule does
    // not rest on the missing button.
    model().checkForUpdatesNow();
    EXPECT_FALSE(model().updates().isCheckingForUpdates());
    EXPECT_FALSE(model().updates().lastUpdateCheckDate());
}

TEST_F(AboutDialogTest, LinksOpenThroughTheDesktopAndOnlyWebPages) {
    model().openWebPage(QUrl("https://quillbrook.com/privacy"));
    // Dropped for its file scheme: the list below holds the first address alone.
    model().openWebPage(QUrl("file:///etc/passwd"));
    EXPECT_EQ(desktop->requests, QStringList{"open https://quillbrook.com/privacy"});
}

// The window presents the sheets while the model asks for them, and the model learns when the
// user closes them.
class MainWindowSheetsTest : public ModelFixture {
protected:
    MainWindow& window() {
        if (!window_) {
            window_ = std::make_unique<MainWindow>(model(), notifier);
            window_->show();
        }
        return *window_;
    }
    template <typename T> T* sheet() {
        // Carries out pending deleteLater() calls first, so a sheet that has been closed is gone
        // and not still found among the window's children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window().findChild<T*>();
    }

    // Declared before window_ so that it is destroyed after the window, which was given it.
    HelpTopicNotifier notifier;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowSheetsTest, AboutOpensWindowModallyAndItsClosingResetsTheModel) {
    // Called for its effect: the window must exist before the model asks for a sheet.
    window();
    EXPECT_FALSE(sheet<AboutDialog>());
    model().setShowingAbout(true);
    AboutDialog* about = sheet<AboutDialog>();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowModality(), Qt::WindowModal);
    QTest::mouseClick(about->findChild<QPushButton*>("doneButton"), Qt::LeftButton);
    EXPECT_FALSE(model().showingAbout());
    EXPECT_FALSE(sheet<AboutDialog>());

    // Reopened, then withdrawn by the model.
    model().setShowingAbout(true);
    ASSERT_TRUE(sheet<AboutDialog>());
    model().setShowingAbout(false);
    EXPECT_FALSE(sheet<AboutDialog>());
}

TEST_F(MainWindowSheetsTest, HelpOpensOnTheTopicAndFollowsLaterRequests) {
    window();
    notifier.performAction(HelpSearchResult(HelpTopic::vlc));
    // Lets events queued by the request run before the sheet is looked for.
    QCoreApplication::processEvents();
    HelpDialog* help = sheet<HelpDialog>();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->windowModality(), Qt::WindowModal);
    const auto topOf = [help](HelpTopic topic) {
        QWidget* section = help->section(topic);
        // Measured against the section's grandparent, which stays put while the content scrolls,
        // so 0 means that the section's top edge is at the top of the view.
        return section->mapTo(section->parentWidget()->parentWidget(), QPoint()).y();
    };
    // The scroll position may need several rounds of events to settle, so it is polled for up to 5
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return topOf(HelpTopic::vlc) == 0; }, 5000));

    notifier.performAction(HelpSearchResult(HelpTopic::sameAVI));
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet<HelpDialog>(), help); // the same sheet, pointed elsewhere
    EXPECT_TRUE(QTest::qWaitFor([&] { return topOf(HelpTopic::sameAVI) == 0; }, 5000));

    QTest::keyClick(help, Qt::Key_Escape);
    // Escape has to reach the model too, or it would go on believing that the help is open.
    EXPECT_FALSE(model().showingHelp());
    EXPECT_FALSE(sheet<HelpDialog>());
}

} // namespace
} // namespace reelmend::test
