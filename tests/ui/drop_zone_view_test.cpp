// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/model_fixture.h"
#include "ui/drop_zone_view.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace reelmend::test {
namespace {

// Sends drag, drop and click events straight to the zone and checks what reaches the model's item
// list, playlists and banners. enter() and drop() return whether the zone accepted the event. A
// drop is handed to the intake after the event has returned, so tests run the event loop before
// they look at the model, whereas files picked with the button are listed within the click. Colour
// checks compare the zone's fill, border and icon with the theme.
class DropZoneTest : public ModelFixture {
protected:
    DropZoneTest() {
        folderAccess->accessible.insert(LocalFile(dir.path()).path());
        // With conversion off, the added files stay plain list entries and no repair starts.
        model().setAutoConvert(false);
        // The middle of this size is (300, 130), the position the events below use.
        zone.resize(600, 260);
    }

    // Builds a URL in the test's folder without creating the file.
    QUrl file(const char* name) { return LocalFile(dir / name).url(); }
    // The events keep just a pointer to the data, so the caller has to hold the result until the
    // event has been sent.
    static std::unique_ptr<QMimeData> withURLs(const QList<QUrl>& urls) {
        auto mime = std::make_unique<QMimeData>();
        mime->setUrls(urls);
        return mime;
    }
    bool enter(const QMimeData& mime) {
        QDragEnterEvent event(QPoint(300, 130), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        // Starts from not accepted, so that a true result comes from the zone.
        event.setAccepted(false);
        QApplication::sendEvent(&zone, &event);
        return event.isAccepted();
    }
    void leave() {
        QDragLeaveEvent event;
        QApplication::sendEvent(&zone, &event);
    }
    bool drop(const QMimeData& mime) {
        QDropEvent event(QPointF(300, 130), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&zone, &event);
        return event.isAccepted();
    }
    QStringList listedPaths() {
        QStringList paths;
        for (const RepairItem& item : model().items()) paths.append(item.inputURL.path());
        return paths;
    }
    // The colour of the most opaque pixel of the drawn icon.
    QColor iconColour() {
        const QImage image = zone.findChild<QLabel*>(QStringLiteral("dropZoneIcon"))
                                 ->pixmap()
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        // Edge pixels of a smoothly drawn icon are partly transparent, so the most opaque one
        // gives the colour. The first of several equals wins, and an empty picture leaves this
        // transparent.
        QColor strongest(Qt::transparent);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > strongest.alpha())
                    strongest = image.pixelColor(x, y);
        return strongest;
    }

    DropZoneView zone{model()};
};

// Allows rounding of up to 3 per channel: 100 and 103 match, 100 and 104 do not. Alpha is not
// compared.
bool sameRGB(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

TEST_F(DropZoneTest, DropHandsItsURLsToTheIntakeOnceInDraggedOrderAfterReturning) {
    // Deliberately out of alphabetical order, so that sorting anywhere on the way would show.
    const QList<QUrl> files = {file("c.avi"), file("a.avi"), file("b.avi")};
    const auto mime =
        withURLs({files[0], QUrl(QStringLiteral("https://example.com/x.avi")), files[1], files[2]});
    ASSERT_TRUE(enter(*mime));
    EXPECT_TRUE(drop(*mime));
    EXPECT_FALSE(zone.isDropTarget());
    EXPECT_TRUE(model().items().isEmpty()); // the drop returned before the intake ran

    // Runs the intake that the drop left queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(listedPaths(), (QStringList{files[0].toLocalFile(), files[1].toLocalFile(),
                                          files[2].toLocalFile()}));
    // One intake call for the whole drop makes one playlist of all three, and the address
    // among them is refused by name.
    ASSERT_EQ(model().playlists().savedPlaylists().size(), 1);
    // Four addresses were dropped; the web address does not become an item.
    EXPECT_EQ(model().playlists().savedPlaylists().front().items.size(), 3);
    ASSERT_TRUE(model().banners().banner());
    EXPECT_EQ(model().banners().banner()->text,
              "“https://example.com/x.avi” is not a file on this computer.");
}

TEST_F(DropZoneTest, DragsWithoutURLsAreIgnored) {
    const QUuid selected = QUuid::createUuid();
    AppModelTestAccess::setSelectedItemID(model(), selected); // the intake would clear it
    QMimeData text;
    // Plain text that looks like a path is still not a URL, so it must not be taken for a file.
    text.setText(QStringLiteral("/tmp/a.avi"));
    EXPECT_FALSE(enter(text));
    EXPECT_FALSE(zone.isDropTarget());
    // Sent although the drag was refused, to show that the drop handler checks for itself.
    EXPECT_FALSE(drop(text));
    // Gives a queued intake time to run; without it the empty list could just mean that the check
    // came too early.
    pump(std::chrono::milliseconds(50));
    EXPECT_TRUE(model().items().isEmpty());
    EXPECT_EQ(model().selectedItemID(), selected);
}

// Ignoring the drag would leave the user guessing why nothing was added.
TEST_F(DropZoneTest, ADropOfAnAddressAloneIsRefusedByName) {
    const auto remote = withURLs({QUrl(QStringLiteral("https://example.com/a.avi"))});
    // The drag is accepted although it holds no local file, because a refused drag would not lead
    // to a drop that can be explained.
    ASSERT_TRUE(enter(*remote));
    EXPECT_TRUE(drop(*remote));
    QCoreApplication::processEvents();
    EXPECT_TRUE(model().items().isEmpty());
    ASSERT_TRUE(model().banners().banner());
    EXPECT_EQ(model().banners().banner()->kind, BannerKind::error);
    EXPECT_EQ(model().banners().banner()->text,
              "“https://example.com/a.avi” is not a file on this computer.");
}

TEST_F(DropZoneTest, HighlightFollowsAFileDragOverTheZone) {
    const QPalette& colours = zone.palette();
    const QColor accent = theme::accent(colours);
    const QColor secondary = theme::secondary(colours);
    // Used before the drag and again after it leaves, so the zone has to return to exactly the
    // same look.
    const auto expectIdle = [&] {
        EXPECT_FALSE(zone.isDropTarget());
        EXPECT_EQ(zone.fill(), theme::withOpacity(secondary, 0.06));
        EXPECT_EQ(zone.borderColor(), theme::withOpacity(secondary, 0.45));
        EXPECT_TRUE(sameRGB(iconColour(), secondary)) << iconColour().name().toStdString();
    };
    EXPECT_TRUE(zone.dashed());
    EXPECT_EQ(zone.borderWidth(), 2);
    expectIdle();

    const auto mime = withURLs({file("a.avi")});
    ASSERT_TRUE(enter(*mime));
    EXPECT_TRUE(zone.isDropTarget());
    // During the drag the tint changes from secondary to accent and from 0.06 to 0.10, while the
    // border loses its transparency.
    EXPECT_EQ(zone.fill(), theme::withOpacity(accent, 0.10));
    EXPECT_EQ(zone.borderColor(), accent);
    EXPECT_TRUE(sameRGB(iconColour(), accent)) << iconColour().name().toStdString();

    leave();
    expectIdle();
}

TEST_F(DropZoneTest, ChooseButtonFeedsThePickedFilesToTheIntake) {
    // The answer is queued before the click, because the fake dialog hands it over while the click
    // is being handled.
    dialogs->answers.push_back(QList<QUrl>{file("b.avi"), file("a.avi")});
    auto* button = zone.findChild<QPushButton*>(QStringLiteral("chooseFilesButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Choose AVI Files…"));
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    // Read right after the click, with no event loop run; the picked order b, a is kept.
    EXPECT_EQ(listedPaths(),
              (QStringList{file("b.avi").toLocalFile(), file("a.avi").toLocalFile()}));
}

} // namespace
} // namespace reelmend::test
