// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/model_fixture.h"
#include "ui/action_bar.h"
#include "ui/fitted_label.h"
#include "ui/window_sizing.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <stdexcept>

namespace reelmend::test {
namespace {

// The bar at the foot of a window of its own, so that keys reach it as they would in the app.
class ActionBarTest : public ModelFixture {
protected:
    ActionBarTest() {
        folderAccess->accessible.insert(QString::fromStdString(dir.path().string()));
    }

    // Builds the window and the bar together on the first call. The window owns the bar as its Qt
    // parent, so bar_ is a plain pointer that must not be deleted; window() goes through here so
    // that either call creates both.
    ActionBar& bar() {
        if (!bar_) {
            window_ = std::make_unique<QWidget>();
            auto* column = new QVBoxLayout(window_.get());
            column->addStretch();
            bar_ = new ActionBar(model(), window_.get());
            column->addWidget(bar_);
            window_->resize(900, 120);
            window_->show();
        }
        return *bar_;
    }
    QWidget& window() {
        bar();
        return *window_;
    }
    template <typename T> T& child(const char* name) {
        T* found = bar().findChild<T*>(QString::fromLatin1(name));
        // A reference cannot be null, so a missing child throws; the test then fails with the
        // child's name in the message.
        if (!found) throw std::runtime_error(std::string("no child ") + name);
        return *found;
    }
    QPushButton& start() { return *bar().startButton(); }
    QPushButton& cancel() { return child<QPushButton>("cancelButton"); }
    // The label's full text, which can differ from the one it displays when space is short.
    QString status() { return child<FittedLabel>("statusLine").text(); }
    QString avi(const char* name) { return writeAVI(name).path(); }
    // True once the model has stopped processing. Tests assert it before they read the final
    // states.
    bool batchDone() {
        return settle([this] { return !model().isProcessing(); });
    }
    // Kept in list order, so a comparison also pins which video ended in which state.
    QList<RepairState::Kind> kinds() {
        QList<RepairState::Kind> result;
        for (const RepairItem& item : model().items()) result.append(item.state.kind());
        return result;
    }

private:
    std::unique_ptr<QWidget> window_;
    ActionBar* bar_ = nullptr;
};

TEST_F(ActionBarTest, ControlsFollowTheListAndTheBatch) {
    // The progress of 0.42 is what the status line has to show as 42%.
    RepairItem working = itemFor(QStringLiteral("/v/a.avi"), RepairState::repairing(), 0.42);
    struct Case {
        const char* name;
        QList<RepairItem> items;
        bool processing;
        QString status;
        bool startEnabled;
    };
    // Failed videos count as ready and completed ones do not: QueuedAndFailed has one queued, one
    // failed and one completed, hence "2 videos". Finishing is processing with no video in the
    // repairing state, so its text has neither a name nor a percentage.
    const std::vector<Case> cases = {
        {"Empty", {}, false, "Add one or more AVI videos to begin", false},
        {"OneFailed",
         {itemFor("/v/a.avi", RepairState::failed("broken"))},
         false,
         "1 video ready to repair",
         true},
        {"OnlyRepaired",
         {itemFor("/v/a.avi", RepairState::completed())},
         false,
         "Repair complete",
         false},
        {"QueuedAndFailed",
         {itemFor("/v/a.avi"), itemFor("/v/b.avi", RepairState::failed("broken")),
          itemFor("/v/c.avi", RepairState::completed())},
         false,
         "2 videos ready to repair",
         true},
        {"Repairing", {working, itemFor("/v/b.avi")}, true, "Repairing a.avi — 42%", false},
        {"Finishing", {itemFor("/v/b.avi")}, true, "Finishing repair…", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is set directly and no batch runs, so passing moments such as Finishing hold
        // still while they are checked.
        AppModelTestAccess::setProcessing(model(), c.processing);
        AppModelTestAccess::setItems(model(), c.items);
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(start().isEnabled(), c.startEnabled);
        EXPECT_EQ(start().text(), c.processing ? "Repairing…" : "Start Repair");
        // isVisible() also needs the window itself to be on screen, which bar() has seen to by
        // now.
        EXPECT_EQ(cancel().isVisible(), c.processing);
        EXPECT_EQ(child<QWidget>("busyIndicator").isVisible(), c.processing);
    }
    EXPECT_EQ(child<FittedLabel>("losslessNote").text(),
              "Lossless repair • no recompression • originals preserved");
}

TEST_F(ActionBarTest, StartRetriesAFailedVideo) {
    // The failed state is only put on; the file behind it is real, so the retry can succeed.
    AppModelTestAccess::setItems(model(), {itemFor(avi("a.avi"), RepairState::failed("broken"))});
    // A banner and a selection are left over on purpose, to show that starting clears both.
    model().banners().showBanner(BannerKind::error, QStringLiteral("broken"), 30);
    AppModelTestAccess::setSelectedItemID(model(), model().items().front().id);

    start().click();
    // Looked at before any scheduled work is run: the click itself puts the model and the controls
    // into the running state.
    EXPECT_TRUE(model().isProcessing());
    EXPECT_FALSE(model().banners().banner());
    EXPECT_FALSE(model().selectedItemID());
    EXPECT_FALSE(start().isEnabled());
    EXPECT_TRUE(cancel().isVisible());

    ASSERT_TRUE(batchDone());
    EXPECT_EQ(kinds(), QList{RepairState::Kind::completed});
    EXPECT_EQ(status(), "Repair complete");
    EXPECT_EQ(start().text(), "Start Repair");
    EXPECT_FALSE(cancel().isVisible());
}

TEST_F(ActionBarTest, ReturnStartsOnlyWhenTheButtonIsEnabled) {
    // Counts clicks and not batches, so a Return that was ignored is told apart from one that
    // clicked but found nothing to do.
    QSignalSpy clicks(&start(), &QPushButton::clicked);
    window().activateWindow();
    // Qt reports a focus widget only for the active window, so the focus could not be cleared
    // dependably before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    // As the window starts: no control holds the focus, so Return means Start Repair.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();

    QTest::keyClick(&window(), Qt::Key_Return); // nothing to repair
    EXPECT_EQ(clicks.count(), 0);

    AppModelTestAccess::setItems(model(), {itemFor(avi("a.avi"))});
    // Key_Enter is the keypad's key and has to click the button too. The count goes from 0 to 1
    // here and stays at 1 to the end of the test.
    QTest::keyClick(&window(), Qt::Key_Enter);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(model().isProcessing());

    QTest::keyClick(&window(), Qt::Key_Return); // already running
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_TRUE(batchDone());

    // A focused button takes Return as it takes Space.
    model().setAutoConvert(false);
    // With b.avi waiting, Start Repair is enabled and could take Return as well; the focused
    // switch must win, so the count stays at 1.
    AppModelTestAccess::setItems(model(), {itemFor(avi("b.avi"))});
    QCheckBox& toggle = child<QCheckBox>("autoConvertSwitch");
    toggle.setFocus();
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ActionBarTest, CancelLetsTheCurrentVideoFinishAndLeavesTheRest) {
    AppModelTestAccess::setItems(model(), {itemFor(avi("a.avi")), itemFor(avi("b.avi"))});
    EXPECT_FALSE(cancel().isVisible());
    start().click();
    scheduler->runDue(); // the first video goes to the engine
    // The cancel has to come while a.avi is being repaired; any earlier and there would be no
    // current video to finish.
    ASSERT_EQ(kinds().front(), RepairState::Kind::repairing);
    ASSERT_TRUE(cancel().isVisible());

    cancel().click();
    EXPECT_FALSE(model().selectedItemID());
    ASSERT_TRUE(batchDone());
    // a.avi runs to its end although it was cancelled midway, and b.avi keeps its queued state:
    // that is the "1 video left" in the status.
    EXPECT_EQ(kinds(), (QList{RepairState::Kind::completed, RepairState::Kind::queued}));
    EXPECT_FALSE(cancel().isVisible());
    EXPECT_EQ(status(), "Repair cancelled — 1 video left");
}

// The option is stored before its follow-up runs, so turning it on starts the waiting videos.
TEST_F(ActionBarTest, AutoConvertStartsWaitingVideosOnlyWhenTurnedOn) {
    for (const bool turnOn : {true, false}) {
        SCOPED_TRACE(turnOn ? "on" : "off");
        // Starts from the opposite setting, so that the single click below arrives at the one
        // under test: for turnOn = true the switch goes from off to on.
        model().setAutoConvert(!turnOn);
        QCheckBox& toggle = child<QCheckBox>("autoConvertSwitch");
        EXPECT_EQ(toggle.isChecked(), !turnOn);
        EXPECT_EQ(toggle.toolTip(), "Begin repairing immediately whenever AVI files are added");
        AppModelTestAccess::setItems(model(), {itemFor(avi("a.avi"))});
        model().banners().showBanner(BannerKind::success, QStringLiteral("Done"), 30);
        AppModelTestAccess::setSelectedItemID(model(), model().items().front().id);

        toggle.click();
        EXPECT_EQ(model().autoConvert(), turnOn);
        // The banner and the selection are cleared in both directions, even when turning the
        // option off starts nothing.
        EXPECT_FALSE(model().banners().banner());
        EXPECT_FALSE(model().selectedItemID());
        // Runs what the click has scheduled; after it the model is processing only if the option
        // was turned on.
        scheduler->runDue();
        EXPECT_EQ(model().isProcessing(), turnOn);
        // With the option off nothing is running, so the condition already holds, and the video
        // must still be queued.
        ASSERT_TRUE(batchDone());
        EXPECT_EQ(kinds(),
                  QList{turnOn ? RepairState::Kind::completed : RepairState::Kind::queued});
    }
}

// At the window's narrowest, in every language, the status and the note wrap instead of being
// shortened; the window adds the same margins to the bar.
TEST_F(ActionBarTest, NoLanguageShortensTheStatusAtTheNarrowestWindow) {
    // A longer file name than the other items have, because the Repairing status contains it and
    // has to fit as well.
    const RepairItem working =
        itemFor(QStringLiteral("/v/vase_mode_spiral.avi"), RepairState::repairing(), 0.43);
    const struct {
        const char* name;
        QList<RepairItem> items;
        bool processing;
    } states[] = {
        {"Empty", {}, false},
        {"Ready", {itemFor("/v/a.avi"), itemFor("/v/b.avi")}, false},
        {"Repairing", {working, itemFor("/v/b.avi")}, true},
        {"Finishing", {itemFor("/v/b.avi")}, true},
        {"Complete", {itemFor("/v/a.avi", RepairState::completed())}, false},
    };
    // Some texts end in an ellipsis of their own, such as "Finishing repair…", so finding one
    // proves nothing. Shortened means more on display than in the text: 1 against 1 is whole, 1
    // against 0 is cut.
    const auto shortened = [](const FittedLabel& label) {
        return label.displayedText().count(u'…') > label.text().count(u'…');
    };
    for (const char* language : {"en", "de", "fr", "es"}) {
        SCOPED_TRACE(language);
        QTranslator translation;
        // Stops the test if a translation is missing; otherwise the loop would measure the
        // untranslated texts again and pass.
        ASSERT_TRUE(translation.load(QStringLiteral(":/i18n/reelmend_%1.qm").arg(language)));
        // Installed before the bar is built, so its texts are looked up in this language from the
        // start.
        QCoreApplication::installTranslator(&translation);
        // A new window for each language, on the stack: it takes the bar with it at the end of the
        // round.
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        // The column adds no margins, so the texts get the window's width less the bar's own 20 on
        // either side.
        column->setContentsMargins(0, 0, 0, 0);
        auto* bar = new ActionBar(model(), &window);
        bar->setContentsMargins(20, 12, 20, 12);
        column->addWidget(bar);
        // Takes kWindowWidth unless the bar needs more in this language. The height of 100 is
        // provisional, since each state sets its own below.
        window.resize(std::max(kWindowWidth, bar->minimumSizeHint().width()), 100);
        window.show();
        for (const auto& state : states) {
            SCOPED_TRACE(state.name);
            AppModelTestAccess::setProcessing(model(), state.processing);
            AppModelTestAccess::setItems(model(), state.items);
            // Wrapping makes the height depend on the width. The layout first takes in the new
            // texts, then gives the height they need at this width, and the window is resized to
            // it.
            column->activate();
            window.resize(window.width(), column->totalHeightForWidth(window.width()));
            // The labels have to receive their new size before they are measured.
            QApplication::processEvents();
            const auto* status = bar->findChild<FittedLabel*>("statusLine");
            const auto* note = bar->findChild<FittedLabel*>("losslessNote");
            EXPECT_FALSE(shortened(*status)) << status->text().toStdString();
            EXPECT_FALSE(shortened(*note)) << note->text().toStdString();
            // A wrapped text can be complete and still be cut off at the bottom, so the label must
            // also be as high as its lines need.
            EXPECT_GE(status->height(), status->heightForWidth(status->width()));
        }
        QCoreApplication::removeTranslator(&translation);
    }
}

} // namespace
} // namespace reelmend::test
