// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/model_fixture.h"

#include <QSignalSpy>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;
using BannersTest = ModelFixture;

TEST_F(BannersTest, BannerStaysThirtySecondsAfterTheLatestOne) {
    AppModel& m = model();
    m.banners().showBanner(BannerKind::success, "first", 30);
    const QUuid firstID = m.banners().banner()->id;
    scheduler->advance(20s);
    m.banners().showBanner(BannerKind::error, "second", 30);
    EXPECT_NE(m.banners().banner()->id, firstID);

    scheduler->advance(10s); // the first banner's 30 seconds are over
    ASSERT_TRUE(m.banners().banner());
    EXPECT_EQ(m.banners().banner()->text, "second");
    EXPECT_EQ(m.banners().banner()->kind, BannerKind::error);
    scheduler->advance(19s);
    EXPECT_TRUE(m.banners().banner());
    scheduler->advance(1s);
    EXPECT_FALSE(m.banners().banner());
    EXPECT_EQ(scheduler->pendingCount(), 0u);
}

TEST_F(BannersTest, SameTextTwiceIsTwoBanners) {
    AppModel& m = model();
    QSignalSpy spy(&m.banners(), &Banners::bannerChanged);
    m.banners().showBanner(BannerKind::success, "same", 30);
    const BannerMessage first = *m.banners().banner();
    m.banners().showBanner(BannerKind::success, "same", 30);
    EXPECT_NE(*m.banners().banner(), first);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(BannersTest, DismissClearsAtOnceAndStopsTheTimer) {
    AppModel& m = model();
    m.banners().showBanner(BannerKind::error, "gone soon", 30);
    m.banners().dismissBanner();
    EXPECT_FALSE(m.banners().banner());
    EXPECT_EQ(scheduler->pendingCount(), 0u);
    m.banners().dismissBanner(); // nothing to dismiss
    EXPECT_FALSE(m.banners().banner());
}

TEST_F(BannersTest, ErrorReportsRotateThroughThreeWordingsAcrossBothKinds) {
    AppModel& m = model();
    struct Report {
        bool incompatible;
        QString expected;
    };
    const std::vector<Report> reports = {
        {false, "Could not process clip.avi. Reason: D"},
        {true, "This AVI was rejected: clip.avi. Compatibility check: D"},
        {false, "This attempt failed for clip.avi. Details: D"},
        {true, "Not compatible: clip.avi. Reason: D"},
        {false, "A new repair error occurred for clip.avi: D"},
        {true, "That video cannot be converted: clip.avi. Why: D"},
        {false, "Could not process clip.avi. Reason: D"},
    };
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE(i + 1);
        m.banners().reportError("clip.avi", "D", reports[i].incompatible);
        ASSERT_TRUE(m.banners().banner());
        EXPECT_EQ(m.banners().banner()->kind, BannerKind::error);
        EXPECT_EQ(m.banners().banner()->text, reports[i].expected);
    }
    EXPECT_EQ(m.banners().errorMessageSequence(), 7);
    scheduler->advance(30s);
    EXPECT_FALSE(m.banners().banner());
}

TEST_F(BannersTest, TextsWithPlaceholdersAreKeptAsTheyAre) {
    model().banners().reportError("%2 odd %1.avi", "50% done", false);
    EXPECT_EQ(model().banners().banner()->text,
              "Could not process %2 odd %1.avi. Reason: 50% done");
}

TEST_F(BannersTest, TimerOfADestroyedModelDoesNothing) {
    model().banners().showBanner(BannerKind::success, "bye", 30);
    relaunch();
    scheduler->advance(31s); // must not touch the old model
    EXPECT_FALSE(model().banners().banner());
}

} // namespace
} // namespace reelmend::test

namespace reelmend::test {
namespace {

class NothingCanOpenTest : public ModelFixture {};

TEST_F(NothingCanOpenTest, AFailedOpenIsAnErrorBannerNamingWhatIsMissing) {
    model();
    const QString folder = QString::fromStdString(dir.path().string());
    const struct {
        QUrl url;
        const char* text;
    } cases[] = {
        {QUrl::fromLocalFile(folder + "/print_fixed.mov"),
         "No application is set to open MOV files. Install a video player such as VLC, or "
         "choose one in your desktop's settings."},
        {QUrl::fromLocalFile(folder),
         "No application is set to open folders. Install a file manager, or choose one in your "
         "desktop's settings."},
    };
    for (const auto& c : cases) {
        desktop->failOpen(c.url);
        ASSERT_TRUE(model().banners().banner());
        EXPECT_EQ(model().banners().banner()->kind, BannerKind::error);
        EXPECT_EQ(model().banners().banner()->text, QString::fromUtf8(c.text));
    }
}

} // namespace
} // namespace reelmend::test
