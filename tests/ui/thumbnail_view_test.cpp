// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/model_fixture.h"
#include "tests/support/riff_builder.h"
#include "ui/playlist_card_view.h"
#include "ui/playlist_entry_view.h"
#include "ui/repair_row_view.h"
#include "ui/thumbnail_cache.h"
#include "ui/thumbnail_view.h"
#include "ui/window_sizing.h"

#include <QAccessible>
#include <QBuffer>
#include <QImageReader>

namespace reelmend::test {
namespace {

// Makes a single-colour picture. JPEG is lossy, so a decoded pixel may differ slightly from the
// colour given, and the tests compare with a reference decode or with loose limits instead of the
// exact colour.
Bytes jpegOf(QColor colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return Bytes(encoded.begin(), encoded.end());
}

// What a plain decode of those JPEG bytes gives at the thumbnail size.
QImage referenceDecode(const Bytes& jpeg) {
    // Copies the bytes into an array that outlives the buffer, which reads from it by pointer.
    QByteArray bytes(reinterpret_cast<const char*>(jpeg.data()),
                     static_cast<qsizetype>(jpeg.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "jpeg");
    // Must be set before read(), since it makes the reader deliver the picture at that size. It
    // stretches to the exact size without cropping, so the result is a fair reference for pictures
    // that already have the thumbnail's shape, such as 640 by 480.
    reader.setScaledSize(ThumbnailCache::kPixelSize);
    return reader.read();
}

class ThumbnailViewTest : public ModelFixture {
protected:
    ThumbnailViewTest() {
        folderAccess->accessible.insert(QString::fromStdString(dir.path().string()));
    }

    // Describes a byte range in a file of the fixture's folder. The range is not checked against
    // the file, which lets a test ask for one that runs past the end.
    FrameLocation locationIn(const std::string& name, qint64 offset, qint64 size) const {
        return {LocalFile(dir / name), offset, size};
    }
    // Polls with request() itself, so the first poll also starts the decode if nobody has asked
    // for the frame yet. True means the answer is known, whether ready or failed. A disabled cache
    // stays pending and would never get there.
    bool decoded(ThumbnailCache& cache, const FrameLocation& frame) {
        return settle([&] { return cache.request(frame) != ThumbnailCache::State::pending; });
    }
};

// Runs a real repair on three frames, red, green and a truncated blue one, and expects green. Red
// would mean the first frame was taken, blue that the damaged one was accepted.
TEST_F(ThumbnailViewTest, ShowsTheLastWholeFrameOfARepairedVideo) {
    const QSize size(640, 480);
    const Bytes green = jpegOf(Qt::green, size);
    Bytes cutOff = jpegOf(Qt::blue, size); // the printer stopped while writing it
    // Half of the bytes keeps the start of a JPEG but loses its end, so the frame looks like a
    // picture until it is read through.
    cutOff.resize(cutOff.size() / 2);
    writeFile(
        dir / "print.avi",
        makeAVI({.width = 640, .height = 480, .frames = {jpegOf(Qt::red, size), green, cutOff}}));
    model().setAutoPlay(false);
    model().setRevealWhenFinished(false);
    model().addFiles({QUrl::fromLocalFile(QString::fromStdString((dir / "print.avi").string()))});
    ASSERT_TRUE(settle([this] { return model().items().front().state.isFinished(); }));

    ThumbnailCache cache;
    ThumbnailView view(cache, QSize(48, 36));
    // The location comes from the repaired item, so the test covers the way from the repair to the
    // view and not just the decode.
    view.setFrame(model().items().front().lastFrame, QStringLiteral("print.avi"));
    ASSERT_TRUE(settle([&] { return !view.picture().isNull(); }));

    // Both sides are brought to one pixel format, because images in different formats may compare
    // as unequal even when they look the same.
    EXPECT_EQ(view.picture().convertToFormat(QImage::Format_RGB32),
              referenceDecode(green).convertToFormat(QImage::Format_RGB32));
    // The centre of the 48 by 36 view. The limits leave room for JPEG loss and scaling while still
    // ruling out red, blue, white and grey.
    const QColor middle = view.grab().toImage().pixelColor(24, 18);
    EXPECT_GT(middle.green(), 200);
    EXPECT_LT(middle.red() + middle.blue(), 80);

    // The picture carries meaning for screen readers too, so its role and description are read
    // through the accessibility interface rather than from the widget.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Graphic);
    EXPECT_EQ(accessible->text(QAccessible::Description), "Last frame of print.avi");
}

// Three views ask for two different frames, and a third location is requested directly from the
// cache, so three decodes are expected although more requests are made.
TEST_F(ThumbnailViewTest, EachFrameIsDecodedOnceAndABrokenOneKeepsThePlaceholder) {
    const Bytes wide = jpegOf(Qt::red, QSize(320, 180));
    writeFile(dir / "frames.bin", wide);
    writeFile(dir / "notes.txt", bytesOf("not a picture at all, only some words"));
    const FrameLocation good = locationIn("frames.bin", 0, static_cast<qint64>(wide.size()));
    // These 20 bytes lie within the 37 of the text file, so reading them works and it is the
    // decoding that fails.
    const FrameLocation broken = locationIn("notes.txt", 0, 20);
    // The same whole picture as the good frame, but with a size one byte longer than the file. The
    // range has to be refused even though the bytes that exist would decode.
    const FrameLocation pastTheEnd =
        locationIn("frames.bin", 0, static_cast<qint64>(wide.size()) + 1);

    ThumbnailCache cache;
    ThumbnailView first(cache, QSize(48, 36));
    ThumbnailView second(cache, QSize(40, 30));
    ThumbnailView broke(cache, QSize(48, 36));
    first.setFrame(good, QStringLiteral("a.avi"));
    second.setFrame(good, QStringLiteral("a.avi"));
    broke.setFrame(broken, QStringLiteral("b.avi"));
    // These waits also poll the cache many times over, so the count below proves that neither
    // repeated requests nor failures start another decode.
    ASSERT_TRUE(decoded(cache, good));
    ASSERT_TRUE(decoded(cache, broken));
    ASSERT_TRUE(decoded(cache, pastTheEnd));

    EXPECT_EQ(cache.request(good), ThumbnailCache::State::ready);
    EXPECT_EQ(cache.request(broken), ThumbnailCache::State::failed);
    EXPECT_EQ(cache.request(pastTheEnd), ThumbnailCache::State::failed);
    // One each for the good, the broken and the overlong location. A count of 4 would mean that
    // the second view had decoded the shared frame again.
    EXPECT_EQ(cache.decodesStarted(), 3);
    // Both views show the one decode, cut from 16:9 to the thumbnail's 4:3.
    EXPECT_EQ(first.picture().size(), ThumbnailCache::kPixelSize);
    EXPECT_EQ(first.picture(), second.picture());
    EXPECT_TRUE(broke.picture().isNull());
    const QColor placeholder = broke.grab().toImage().pixelColor(24, 18);
    EXPECT_LT(std::abs(placeholder.red() - placeholder.green()), 30); // grey, not a picture

    // No frame at all is the placeholder too, and a disabled cache decodes nothing.
    first.setFrame(std::nullopt, QStringLiteral("a.avi"));
    EXPECT_TRUE(first.picture().isNull());
    ThumbnailCache off;
    off.setEnabled(false);
    // The frame is one that decodes well, so the pending answer comes from the cache being off and
    // not from the data.
    EXPECT_EQ(off.request(good), ThumbnailCache::State::pending);
    EXPECT_EQ(off.decodesStarted(), 0);
}

// A row and a playlist entry for the same video start without a picture, receive the frame in
// different ways, and must still fit the heights that the window sizing assumes.
TEST_F(ThumbnailViewTest, RowsAndPlaylistEntriesShowTheFrameOnceKnownAndKeepTheirHeights) {
    const Bytes jpeg = jpegOf(Qt::red, QSize(640, 480));
    writeFile(dir / "frames.bin", jpeg);
    // Still being repaired and without a known last frame, so both thumbnails begin as
    // placeholders.
    const RepairItem item =
        itemFor(QString::fromStdString((dir / "a.avi").string()), RepairState::repairing(), 0.5);
    AppModelTestAccess::setItems(model(), {item});
    SavedPlaylistItem entry;
    // This id is the link from the playlist entry to the video, through which the entry can find a
    // frame it does not store itself.
    entry.sourceItemID = item.id;
    entry.displayName = QStringLiteral("a.avi");
    SavedPlaylist playlist;
    playlist.items = {entry};
    model().playlists().insert(playlist);
    ThumbnailCache cache;
    RepairRowView row(model(), cache, item);
    PlaylistEntryView entryView(model(), cache, playlist.id);
    entryView.setEntry(entry);
    // As the playlist's card does: the entry looks again when its frame may be known.
    QObject::connect(&model().playlistEntryFrames(), &PlaylistEntryFrames::frameChanged, &entryView,
                     [&](const QUuid& playlistID, const QUuid& entryID) {
                         // The signal names both ids, and both are compared, so a change to
                         // another entry does not refresh this one.
                         if (playlistID == playlist.id && entryID == entry.id)
                             entryView.refreshFrame();
                     });
    const ThumbnailView& rowPicture = *row.findChild<ThumbnailView*>(QStringLiteral("thumbnail"));
    const ThumbnailView& entryPicture =
        *entryView.findChild<ThumbnailView*>(QStringLiteral("thumbnail"));
    EXPECT_TRUE(rowPicture.picture().isNull());
    EXPECT_TRUE(entryPicture.picture().isNull());

    // The repair finds the frames: the row's item changes, the playlist entry does not.
    model().videos().setLastFrame(item.id,
                                  locationIn("frames.bin", 0, static_cast<qint64>(jpeg.size())));
    // The row stands alone here, with no section around it to pass on model changes, so it is
    // handed the updated item. The entry gets its refresh from the signal connected above.
    row.setItem(model().items().front());
    ASSERT_TRUE(
        settle([&] { return !rowPicture.picture().isNull() && !entryPicture.picture().isNull(); }));
    // Row and entry share one cache and one location, so the picture is decoded once for both.
    EXPECT_EQ(cache.decodesStarted(), 1);
    EXPECT_EQ(rowPicture.accessibleDescription(), "Last frame of a.avi");
    EXPECT_EQ(entryPicture.accessibleDescription(), "Last frame of a.avi");

    // The window is sized for rows and entries of these heights, each with its divider.
    const QList<SavedPlaylist> none;
    // Subtracting the height for one row from that for two cancels the parts that do not depend on
    // the number of rows, leaving what one more row adds.
    const double perRow = desiredContentHeight(false, none, std::nullopt, 2) -
                          desiredContentHeight(false, none, std::nullopt, 1);
    SavedPlaylist longer = playlist;
    longer.items.append(SavedPlaylistItem{});
    // The same subtraction for entries: the playlist with two entries less the one with a single
    // entry, each passed with its id so that its entries are counted.
    const double perEntry = desiredContentHeight(false, {longer}, playlist.id, 0) -
                            desiredContentHeight(false, {playlist}, playlist.id, 0);
    // The added 1 is the divider line. A row that wants 59 pixels needs at least 60 set aside, and
    // more is fine, but less would make the content taller than the window planned for.
    EXPECT_LE(row.sizeHint().height() + 1, perRow);
    EXPECT_LE(entryView.sizeHint().height() + 1, perEntry);
}

} // namespace
} // namespace reelmend::test
