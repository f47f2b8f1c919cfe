// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_search.h"
#include "tests/support/ffmpeg_fixtures.h"
#include "tests/support/model_fixture.h"
#include "ui/main_window.h"
#include "ui/repair_row_view.h"
#include "ui/share_dialog.h"
#include "ui/videos_section.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;

// The real window on two repaired videos, so the rows, the sheet and the share are the ones a
// person meets.
class ShareSheetTest : public ModelFixture {
protected:
    // Both repairs run to their end before the window is built, so each test starts with two
    // finished rows. The wait is checked with EXPECT because the ASSERT macros return from the
    // function, which a constructor does not allow.
    ShareSheetTest() {
        folderAccess->accessible.insert(QString::fromStdString(dir.path().string()));
        model().setAutoPlay(false);
        model().setRevealWhenFinished(false);
        for (const char* name : {"a.avi", "b.avi"})
            makeMJPEGAVI(dir / name, {.width = 64, .height = 48, .frameCount = 300});
        model().addFiles({QUrl::fromLocalFile(path("a.avi")), QUrl::fromLocalFile(path("b.avi"))});
        // The size is tested before the two items are indexed, so the condition can be polled
        // while the list is still filling.
        EXPECT_TRUE(settle([this] {
            return !model().isProcessing() && model().items().size() == 2 &&
                   model().items()[0].state.isFinished() && model().items()[1].state.isFinished();
        }));
        window_ = std::make_unique<MainWindow>(model(), notifier_);
        window_->show();
        QApplication::processEvents();
    }
    QString path(const std::string& name) const {
        return QString::fromStdString((dir / name).string());
    }
    // Looks the row up by the item's id, so an index follows the model's order. The result is
    // dereferenced directly: the index must belong to an item that has a row in the section.
    RepairRowView& row(int index) {
        return *qobject_cast<RepairRowView*>(
            window_->findChild<VideosSection*>()->rowWidget(model().items()[index].id));
    }
    // Searches children at any depth. A missing child throws with its name, which fails the test
    // with a clear message rather than a crash on a null pointer.
    template <typename T> static T& part(QWidget& parent, const char* name) {
        T* found = parent.findChild<T*>(QString::fromLatin1(name));
        if (!found) throw std::runtime_error(std::string("no child ") + name);
        return *found;
    }
    // Null when the window has no share dialog, which is how the tests tell that the sheet has
    // closed. Look it up again after each opening instead of keeping the pointer.
    ShareDialog* sheet() { return window_->findChild<ShareDialog*>(); }

    // Declared before window_, which is constructed with it: members are destroyed in reverse
    // order, so the notifier outlives the window.
    HelpTopicNotifier notifier_;
    std::unique_ptr<MainWindow> window_;
};

// Follows one share from the stored choices through the sheet, the running share and the finished
// file to a second opening of the sheet. The steps build on each other, so their order matters.
TEST_F(ShareSheetTest, ShareButtonOpensTheSheetOnTheLastChoicesAndMakeMP4StartsTheShare) {
    // The stored choices must be written before the click, as the sheet shows them when it opens.
    settings->setValue("shareLength.v1", 15);
    settings->setValue("shareHeight.v1", 720);
    QPushButton& share = part<QPushButton>(row(0), "shareButton");
    ASSERT_TRUE(share.isVisibleTo(&row(0)));
    // Keyboard focus is given to widgets of an active window, and the focus check further down
    // depends on it.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // Focus is set explicitly since a simulated click need not move it on each platform. The
    // button must hold it for the later check of where it goes when the button is hidden.
    share.setFocus(Qt::TabFocusReason);
    QTest::mouseClick(&share, Qt::LeftButton);
    ASSERT_TRUE(sheet());
    EXPECT_TRUE(part<QLabel>(*sheet(), "shareIntro").text().contains("a_fixed.mov"));
    EXPECT_EQ(part<QComboBox>(*sheet(), "shareLength").currentData().toInt(), 15);
    EXPECT_EQ(part<QDoubleSpinBox>(*sheet(), "shareHold").value(), 1.0);
    // The stored 720 stays selected although the video has 48 lines. The preview below shows that
    // the picture is not enlarged to match.
    EXPECT_EQ(part<QComboBox>(*sheet(), "shareSize").currentData().toInt(), 720);
    // What the choices make: 300 frames of 48 lines, kept whole at 30 fps, then a 1 s hold.
    EXPECT_EQ(part<QLabel>(*sheet(), "sharePreview").text(),
              "About 11 s from 300 frames, 48 lines");
    // No a_share.mp4 exists yet, so there is no name clash to announce. The end of this test
    // checks the opposite case.
    EXPECT_FALSE(part<QLabel>(*sheet(), "shareOutputName").isVisibleTo(sheet()));

    part<QComboBox>(*sheet(), "shareLength").setCurrentIndex(0); // the whole print
    QTest::mouseClick(&part<QPushButton>(*sheet(), "makeShareButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(sheet());
    // The model names the item being shared, which ties the run to the row whose button was
    // clicked.
    EXPECT_EQ(model().sharingItemID(), model().items()[0].id);

    // The row shows the work with Cancel; the other row's Share… waits for its turn.
    EXPECT_FALSE(share.isVisibleTo(&row(0)));
    EXPECT_TRUE(part<QLabel>(row(0), "shareProgress").isVisibleTo(&row(0)));
    EXPECT_TRUE(part<QLabel>(row(0), "shareProgress").text().startsWith("Making MP4 "));
    EXPECT_TRUE(part<QPushButton>(row(0), "cancelShareButton").isVisibleTo(&row(0)));
    // One share runs at a time, so the second row keeps its button but cannot use it until the
    // first share ends.
    EXPECT_FALSE(part<QPushButton>(row(1), "shareButton").isEnabled());
    // Share… gave way to the progress: the focus goes to the control before it, not to the
    // remove button after it.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return window_->focusWidget() == &part<QWidget>(row(0), "revealButton"); }));

    ASSERT_TRUE(settle([this] { return !model().shareRun().isSharing(); }));
    EXPECT_TRUE(fs::exists(dir / "a_share.mp4"));
    EXPECT_TRUE(share.isVisibleTo(&row(0)));
    EXPECT_FALSE(part<QLabel>(row(0), "shareProgress").isVisibleTo(&row(0)));
    EXPECT_TRUE(part<QPushButton>(row(1), "shareButton").isEnabled());
    // Index 0 in the length box comes back as no length at all, replacing the 15 seconds stored at
    // the start.
    EXPECT_EQ(model().shareOptions().lengthSeconds, std::nullopt);
    // The row keeps its MP4 at hand; a second share of it says which name it will take.
    EXPECT_TRUE(part<QPushButton>(row(0), "sharedMovieButton").isVisibleTo(&row(0)));
    QTest::mouseClick(&share, Qt::LeftButton);
    ASSERT_TRUE(sheet());
    EXPECT_EQ(part<QLabel>(*sheet(), "shareOutputName").text(),
              "“a_share.mp4” is taken, so the MP4 will be “a_share_2.mp4”.");
}

// Covers two different cancels on the second row: the one in the sheet, before anything has
// started, and the one on the row, after the share has begun.
TEST_F(ShareSheetTest, CancelOnTheRowStopsTheShareAndTheSheetsCancelStartsNone) {
    QTest::mouseClick(&part<QPushButton>(row(1), "shareButton"), Qt::LeftButton);
    ASSERT_TRUE(sheet());
    QTest::mouseClick(&part<QPushButton>(*sheet(), "shareCancelButton"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(sheet());
    // The model's own flag is checked along with the dialog, since a flag left set would disagree
    // with the closed sheet.
    EXPECT_FALSE(model().showingShare());
    EXPECT_FALSE(model().shareRun().isSharing());

    // The same row is used again, so this also shows that backing out of the sheet leaves the row
    // able to share.
    QTest::mouseClick(&part<QPushButton>(row(1), "shareButton"), Qt::LeftButton);
    part<QComboBox>(*sheet(), "shareLength").setCurrentIndex(0);
    QTest::mouseClick(&part<QPushButton>(*sheet(), "makeShareButton"), Qt::LeftButton);
    // Cancel is clicked straight after the start, before the test waits for anything, so that the
    // share has little chance to finish first.
    QTest::mouseClick(&part<QPushButton>(row(1), "cancelShareButton"), Qt::LeftButton);
    // The run has to end before the folder is looked at, or a file still being written or removed
    // could decide the result.
    ASSERT_TRUE(settle([this] { return !model().shareRun().isSharing(); }));
    EXPECT_FALSE(fs::exists(dir / "b_share.mp4"));
    // A cancel is the person's own choice, so it must not raise a banner as a failure would.
    EXPECT_FALSE(model().banners().banner());
}

} // namespace
} // namespace reelmend::test
