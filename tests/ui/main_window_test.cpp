// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_search.h"
#include "platform/platform_words.h"
#include "tests/support/model_fixture.h"
#include "ui/line_limited_label.h"
#include "ui/main_window.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace reelmend::test {
namespace {

class MainWindowTest : public ModelFixture {
protected:
    MainWindow& window() {
        if (!window_) window_ = std::make_unique<MainWindow>(model(), notifier);
        return *window_;
    }
    template <typename T> T* find(const char* name) {
        return window().findChild<T*>(QString::fromLatin1(name));
    }

    HelpTopicNotifier notifier;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTest, HeaderButtonsDismissTheBannerAndOpenTheirSheets) {
    EXPECT_EQ(find<QLabel>("title")->text(), "Quillbrook Reelmend");
    EXPECT_EQ(find<QLabel>("subtitle")->text(), QString::fromUtf8(platform_words::appEdition));
    model().setHelpTopic(HelpTopic::vlc);
    model().banners().showBanner(BannerKind::error, "old", 30);
    QTest::mouseClick(find<QPushButton>("helpButton"), Qt::LeftButton);
    EXPECT_FALSE(model().banners().banner());
    EXPECT_FALSE(model().helpTopic());
    EXPECT_TRUE(model().showingHelp());

    model().banners().showBanner(BannerKind::error, "old", 30);
    QTest::mouseClick(find<QPushButton>("aboutButton"), Qt::LeftButton);
    EXPECT_FALSE(model().banners().banner());
    EXPECT_TRUE(model().showingAbout());
}

TEST_F(MainWindowTest, PickedHelpTopicOpensHelpOnItAndAnUnknownOneOnTheOverview) {
    window();
    notifier.performAction(HelpSearchResult(HelpTopic::sameAVI));
    QCoreApplication::processEvents();
    EXPECT_EQ(model().helpTopic(), HelpTopic::sameAVI);
    EXPECT_TRUE(model().showingHelp());

    emit notifier.showHelpTopicRequested("noSuchTopic");
    EXPECT_FALSE(model().helpTopic());
}

TEST_F(MainWindowTest, SectionsAndBannerFollowTheModel) {
    QWidget* videos = find<QWidget>("videosSection");
    QWidget* banner = find<QWidget>("banner");
    ASSERT_TRUE(videos && banner);
    window().show();
    EXPECT_FALSE(videos->isVisible());
    EXPECT_FALSE(banner->isVisible());
    AppModelTestAccess::setItems(model(), {itemFor("/v/a.avi")});
    model().banners().reportError("a.avi", "D", false);
    EXPECT_TRUE(videos->isVisible());
    ASSERT_TRUE(banner->isVisible());
    EXPECT_EQ(find<LineLimitedLabel>("bannerText")->text(), "Could not process a.avi. Reason: D");
    QTest::mouseClick(find<QWidget>("bannerCloseButton"), Qt::LeftButton);
    EXPECT_FALSE(model().banners().banner());
    // The strip fades out before it is hidden.
    EXPECT_TRUE(settle([banner] { return !banner->isVisible(); }));
}

TEST_F(MainWindowTest, ShowingTheWindowSizesItAndStartsItsJobs) {
    const std::size_t pendingBefore = scheduler->pendingCount();
    window().show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(window().width(), kWindowWidth);
    EXPECT_GE(window().height(), kMinimumContentHeight);
    EXPECT_GT(scheduler->pendingCount(), pendingBefore); // the analytics loop waits for its turn
    window_.reset();
    EXPECT_EQ(scheduler->pendingCount(), pendingBefore); // and stops with the window
}

} // namespace
} // namespace reelmend::test
