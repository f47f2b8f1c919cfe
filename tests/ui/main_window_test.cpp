// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_search.h"
#include "platform/platform_words.h"
#include "tests/support/model_fixture.h"
#include "ui/fitted_label.h"
#include "ui/main_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace reelmend::test {
namespace {

// Clicks the buttons of a MainWindow and changes the fixture's model directly, then checks that
// window and model agree. The window is built over the model on the first call of window(), so a
// test can prepare the model before it or watch the window follow later changes. find() looks
// widgets up by object name and builds the window if need be. Visibility checks need the window
// shown first, and work that the window defers needs the event loop to run before its result is
// read. The accessibility test builds its own window, over a model that is already filled.
class MainWindowTest : public ModelFixture {
protected:
    MainWindow& window() {
        if (!window_) window_ = std::make_unique<MainWindow>(model(), notifier);
        return *window_;
    }
    template <typename T> T* find(const char* name) {
        // Null if no child has both this name and this type; the tests that do not assert the
        // result first rely on the name being right.
        return window().findChild<T*>(QString::fromLatin1(name));
    }

    // Declared before window_, so it is destroyed after the window that was constructed with it.
    HelpTopicNotifier notifier;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTest, HeaderButtonsDismissTheBannerAndOpenTheirSheets) {
    EXPECT_EQ(find<QLabel>("title")->text(), "Quillbrook Reelmend");
    EXPECT_EQ(find<QLabel>("subtitle")->text(), platform_words::text(platform_words::appEdition));
    model().showHelpTopic(HelpTopic::vlc);
    model().setShowingHelp(false);
    model().banners().showBanner(BannerKind::error, "old", 30);
    QTest::mouseClick(find<QPushButton>("helpButton"), Qt::LeftButton);
    EXPECT_FALSE(model().banners().banner());
    EXPECT_FALSE(model().helpTopic());
    EXPECT_TRUE(model().showingHelp());

    // The first click took the banner away, so the second button needs a new one to dismiss.
    model().banners().showBanner(BannerKind::error, "old", 30);
    QTest::mouseClick(find<QPushButton>("aboutButton"), Qt::LeftButton);
    EXPECT_FALSE(model().banners().banner());
    EXPECT_TRUE(model().showingAbout());
}

TEST_F(MainWindowTest, PickedHelpTopicOpensHelpOnItAndAnUnknownOneOnTheOverview) {
    // Built before the notifier acts: a signal sent while nobody is connected is lost.
    window();
    notifier.performAction(HelpSearchResult(HelpTopic::sameAVI));
    QCoreApplication::processEvents();
    EXPECT_EQ(model().helpTopic(), HelpTopic::sameAVI);
    EXPECT_TRUE(model().showingHelp());

    // The signal is emitted directly and its effect is checked without running the event loop. The
    // topic set above must be gone afterwards, not merely left as it was.
    emit notifier.showHelpTopicRequested("noSuchTopic");
    EXPECT_FALSE(model().helpTopic());
}

TEST_F(MainWindowTest, SectionsAndBannerFollowTheModel) {
    QWidget* videos = find<QWidget>("videosSection");
    QWidget* banner = find<QWidget>("banner");
    ASSERT_TRUE(videos && banner);
    // A child counts as visible only while its window is shown too, so without this the two checks
    // below would pass for any state of the section and the banner.
    window().show();
    EXPECT_FALSE(videos->isVisible());
    EXPECT_FALSE(banner->isVisible());
    AppModelTestAccess::setItems(model(), {itemFor("/v/a.avi")});
    model().banners().reportError("a.avi", "D", false);
    EXPECT_TRUE(videos->isVisible());
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(find<FittedLabel>("bannerText")->text(), "Could not process a.avi. Reason: D");
    QTest::mouseClick(find<QWidget>("bannerCloseButton"), Qt::LeftButton);
    EXPECT_FALSE(model().banners().banner());
    // The strip fades out before it is hidden.
    EXPECT_TRUE(settle([banner] { return !banner->isVisible(); }));
}

TEST_F(MainWindowTest, ShowingTheWindowSizesIt) {
    window().show();
    // Sizing is deferred, so the event loop runs twice before the size is read.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(window().width(), kWindowWidth);
    EXPECT_GE(window().height(), kMinimumContentHeight);
}

} // namespace
} // namespace reelmend::test

namespace reelmend::test {
namespace {

class MainWindowAccessibilityTest : public ModelFixture {};

// A screen reader reads an icon-only button by its accessible name, which is its tooltip.
TEST_F(MainWindowAccessibilityTest, EveryIconOnlyButtonHasItsTooltipAsItsName) {
    HelpTopicNotifier notifier;
    RepairItem done = itemFor("/v/done.avi", RepairState::completed());
    done.outputURL = LocalFile("/v/done_fixed.mov");
    AppModelTestAccess::setItems(model(), {done, itemFor("/v/waiting.avi")});
    model().banners().showBanner(BannerKind::error, "message", 30);
    // Built after the model is filled, so rows and banner must come from the state it finds. As it
    // is declared after notifier, it is destroyed first.
    MainWindow window(model(), notifier);
    window.show();
    QCoreApplication::processEvents();

    // Counted so that the test cannot pass merely because the loop skipped all the buttons.
    int iconOnly = 0;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || !button->text().isEmpty()) continue;
        SCOPED_TRACE(button->objectName().toStdString());
        ++iconOnly;
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_EQ(button->accessibleName(), button->toolTip());
    }
    EXPECT_GE(iconOnly, 4); // the row's play, reveal and two removes, the banner's close
}

TEST_F(MainWindowTest, TabsFollowTheWindowFromTopToBottomAlsoThroughRowsAddedLater) {
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    RepairItem done = itemFor("/v/done.avi", RepairState::completed());
    done.outputURL = LocalFile("/v/done_fixed.mov");
    AppModelTestAccess::setItems(model(), {done});
    // Looks the button up again on each call, as the row may not exist yet; the result is null
    // until it does.
    const auto rowButton = [this] {
        return find<QWidget>("videosSection")->findChild<QWidget*>("playButton");
    };
    ASSERT_TRUE(settle([&] { return rowButton() && rowButton()->isVisible(); }));
    QTest::qWait(20); // the window's deferred sizing pass

    QList<QWidget*> chain;
    QWidget* start = find<QWidget>("helpButton");
    // The focus chain is a ring, so the walk ends when a widget comes up a second time.
    for (QWidget* next = start; next && !chain.contains(next); next = next->nextInFocusChain())
        chain.append(next);
    const QList<QWidget*> expected = {start,
                                      find<QWidget>("aboutButton"),
                                      find<QWidget>("chooseFilesButton"),
                                      find<QWidget>("clearAllButton"),
                                      rowButton(),
                                      find<QWidget>("startButton"),
                                      find<QWidget>("autoConvertSwitch")};
    // Positions must rise, but gaps are allowed: 0, 3, 9 passes. indexOf gives -1 for a widget
    // that is not in the chain, which fails even against this start value.
    qsizetype previous = -1;
    for (QWidget* widget : expected) {
        ASSERT_TRUE(widget);
        const qsizetype index = chain.indexOf(widget);
        EXPECT_GT(index, previous) << widget->objectName().toStdString();
        previous = index;
    }
    // Nothing takes the focus unseen between the header and the drop zone.
    for (qsizetype i = chain.indexOf(find<QWidget>("aboutButton")) + 1;
         i < chain.indexOf(find<QWidget>("chooseFilesButton")); ++i) {
        const QWidget* between = chain[i];
        // Labels and containers are in the chain as well. A widget stops the Tab key only if its
        // policy accepts it and it is visible and enabled, so the three conditions count together.
        EXPECT_FALSE((between->focusPolicy() & Qt::TabFocus) && between->isVisible() &&
                     between->isEnabled())
            << between->metaObject()->className() << " " << between->objectName().toStdString();
    }
}

} // namespace
} // namespace reelmend::test
