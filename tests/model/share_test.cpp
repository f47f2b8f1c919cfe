// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ffmpeg_fixtures.h"
#include "tests/support/model_fixture.h"
#include "tests/support/riff_builder.h"

#include <QSignalSpy>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;

// Takes sharing from start to end on real files in a temporary folder. A test first gets a movie,
// by repairing an AVI or by placing one beside it, then opens the sheet with showShare, which
// picks the source, and starts the run with makeShare. The run finishes later, so shareDone has to
// come before checks on the result. Success, failure and cancelling are told apart by the files
// left behind and by the banner.
class ShareTest : public ModelFixture {
protected:
    ShareTest() {
        // Repaired and shared movies are written beside their AVIs, so the fixture's folder access
        // has to include the temporary folder.
        folderAccess->accessible.insert(QString::fromStdString(dir.path().string()));
        model().setAutoPlay(false);
        model().setRevealWhenFinished(false);
    }
    QString pathOf(const std::string& name) const {
        return QString::fromStdString((dir / name).string());
    }
    // A row whose movie exists: a real Motion JPEG AVI, repaired by the model itself.
    QUuid repaired(const std::string& name, int frames = 10) {
        makeMJPEGAVI(dir / name, {.width = 64, .height = 48, .frameCount = frames});
        model().addFiles({QUrl::fromLocalFile(pathOf(name))});
        // The newest row is the last one, which lets a test call this more than once. The id is
        // kept rather than a pointer, and the row is looked up again at each check.
        const QUuid id = model().items().back().id;
        // Waits for both the finished row and the end of processing, so the next step doesn't
        // start inside a batch. EXPECT is used because GoogleTest's ASSERT macros need a function
        // returning void.
        EXPECT_TRUE(settle([this, id] {
            const RepairItem* item = model().videos().find(id);
            return item && item->state.isFinished() && !model().isProcessing();
        }));
        return id;
    }
    bool shareDone() {
        return settle([this] { return !model().shareRun().isSharing(); });
    }
};

TEST_F(ShareTest, AFinishedRowIsSharedAsAnMP4WithTheChoicesRemembered) {
    const QUuid id = repaired("print.avi");
    model().showShare(id);
    ASSERT_TRUE(model().showingShare());
    EXPECT_EQ(model().shareSource(), LocalFile(pathOf("print_fixed.mov")));

    // Attached before makeShare to catch both changes: the id set as the share begins and cleared
    // as it ends, hence the count of 2.
    QSignalSpy sharing(&model(), &AppModel::sharingItemIDChanged);
    const ShareOptions chosen{.lengthSeconds = std::nullopt, .holdSeconds = 0.5, .maxHeight = 720};
    model().makeShare(chosen);
    EXPECT_FALSE(model().showingShare()); // the sheet closes as the share begins
    EXPECT_EQ(model().sharingItemID(), id);
    EXPECT_TRUE(model().shareRun().isSharing());
    ASSERT_TRUE(shareDone());

    EXPECT_TRUE(fs::exists(dir / "print_share.mp4"));
    EXPECT_FALSE(model().sharingItemID());
    EXPECT_EQ(sharing.count(), 2);
    ASSERT_TRUE(model().banners().banner());
    EXPECT_EQ(model().banners().banner()->kind, BannerKind::success);
    EXPECT_EQ(model().banners().banner()->text.toStdString(),
              "Shared video saved as print_share.mp4");
    // The choices are read back from a relaunched model, so they have to be stored outside the one
    // that made the share.
    EXPECT_EQ(relaunch().shareOptions(), chosen);
}

TEST_F(ShareTest, ACancelledShareLeavesNothingAndSaysNothing) {
    // With 600 frames instead of the default 10 the share has far more to do, and cancelShare
    // follows makeShare directly, so it meets a run still under way.
    model().showShare(repaired("long.avi", 600));
    model().makeShare(ShareOptions{.lengthSeconds = std::nullopt});
    model().cancelShare();
    ASSERT_TRUE(shareDone());
    EXPECT_FALSE(fs::exists(dir / "long_share.mp4"));
    // Looks at each name in the folder, not just the final one, so a partial file with "share" in
    // its name fails the test too.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("share"), std::string::npos)
            << entry.path();
    EXPECT_FALSE(model().banners().banner());
    EXPECT_FALSE(model().sharingItemID());
}

TEST_F(ShareTest, AMovieThatCannotBeSharedIsReportedAndLeavesNothing) {
    // An earlier "movie" that is no movie at all.
    writeAVI("broken.avi");
    // The file sits under the name a repair of broken.avi would give its movie, so the row takes
    // it as its earlier movie.
    writeFile(dir / "broken_fixed.mov", bytesOf("not a movie"));
    // Must come before addFiles, or adding the AVI could start a repair.
    model().setAutoConvert(false);
    model().addFiles({QUrl::fromLocalFile(pathOf("broken.avi"))});
    model().showShare(model().items().front().id);
    model().makeShare(ShareOptions{});
    ASSERT_TRUE(shareDone());
    ASSERT_TRUE(model().banners().banner());
    EXPECT_EQ(model().banners().banner()->kind, BannerKind::error);
    // The message names the movie that couldn't be read, not the AVI it belongs to.
    EXPECT_TRUE(model().banners().banner()->text.startsWith("Could not process broken_fixed.mov."));
    EXPECT_FALSE(fs::exists(dir / "broken_share.mp4"));
}

TEST_F(ShareTest, APlaylistEntrySharesItsSavedMovie) {
    makeMJPEGAVI(dir / "c.avi", {.width = 64, .height = 48, .frameCount = 10});
    makeMJPEGAVI(dir / "d.avi", {.width = 64, .height = 48, .frameCount = 10});
    // The fixture turned this off; with it on, adding the two files leads to a saved playlist.
    model().setAutoPlay(true);
    model().addFiles({QUrl::fromLocalFile(pathOf("c.avi")), QUrl::fromLocalFile(pathOf("d.avi"))});
    // Both movies made and kept in the playlist's entries.
    ASSERT_TRUE(settle([this] {
        const QList<SavedPlaylist>& saved = model().playlists().savedPlaylists();
        return saved.size() == 1 &&
               std::ranges::all_of(saved.front().items, [](const SavedPlaylistItem& entry) {
                   // The playlist can exist before its movies do, so the wait goes on until each
                   // entry has its path.
                   return entry.outputPath.has_value();
               });
    }));
    // A copy, so the ids used below don't depend on the model's list staying as it is.
    const SavedPlaylist playlist = model().playlists().savedPlaylists().front();
    model().showShareForEntry(playlist.id, playlist.items[1].id);
    ASSERT_TRUE(model().showingShare());
    EXPECT_EQ(model().shareSource(), LocalFile(pathOf("d_fixed.mov")));
    // The sheet is closed first, so finding it closed below shows that the second request was
    // refused.
    model().setShowingShare(false);

    // The entry keeps its saved path while the file is gone. That has to give an error banner
    // instead of a sheet.
    fs::remove(dir / "c_fixed.mov");
    model().showShareForEntry(playlist.id, playlist.items[0].id);
    EXPECT_FALSE(model().showingShare());
    ASSERT_TRUE(model().banners().banner());
    EXPECT_EQ(model().banners().banner()->kind, BannerKind::error);
}

TEST_F(ShareTest, OneShareAtATimeAndOnlyOfAMovie) {
    const QUuid first = repaired("a.avi");
    const QUuid second = repaired("b.avi");
    model().showShare(first);
    model().makeShare(ShareOptions{});
    model().showShare(second); // a share runs: no second sheet
    EXPECT_FALSE(model().showingShare());
    // The first share must be over, or the refusal below could come from it rather than from the
    // row without a movie.
    ASSERT_TRUE(shareDone());

    model().setAutoConvert(false);
    model().addFiles({writeAVI("waiting.avi")});
    model().showShare(model().items().back().id); // not repaired yet: nothing to share
    EXPECT_FALSE(model().showingShare());
}

} // namespace
} // namespace reelmend::test
