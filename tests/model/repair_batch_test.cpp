// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/timelapse_repairer.h"
#include "platform/preference_keys.h"
#include "playback/saved_playlists_codec.h"
#include "tests/support/model_fixture.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <QSignalSpy>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;

// The whole batch without a window: files handed to the model, repaired by the real engine on
// its worker thread, played and revealed through the fake desktop under virtual time.
class RepairBatchTest : public ModelFixture {
protected:
    // Access is granted folder by folder. Files elsewhere, even in a subfolder of this one, are
    // refused until a test adds their folder or chooses an output folder.
    RepairBatchTest() {
        folderAccess->accessible.insert(QString::fromStdString(dir.path().string()));
    }

    // Builds the path without looking at the disk, so it also serves for files that do not exist.
    QString pathOf(const std::string& name) const {
        return QString::fromStdString((dir / name).string());
    }
    // True as soon as no batch runs, even with videos still queued, which is the state after a
    // cancel. Use allRepaired() where the whole list must be through.
    bool batchDone() {
        return settle([this] { return !model().isProcessing(); });
    }
    // No batch runs and no video waits for one (the automatic start has had its turn).
    bool allRepaired() {
        // Checking isProcessing() alone would return too early, in the moment between adding files
        // and the automatic start. Failed and reused rows count as done, and an empty list passes
        // at once.
        return settle([this] {
            const auto& items = model().items();
            return !model().isProcessing() &&
                   std::none_of(items.begin(), items.end(), [](const RepairItem& item) {
                       return item.state.kind() == RepairState::Kind::queued ||
                              item.state.isInProgress();
                   });
        });
    }
    QStringList states() {
        QStringList names;
        for (const RepairItem& item : model().items()) {
            // There is no default branch, so the compiler can warn when a new kind is not handled
            // here.
            switch (item.state.kind()) {
            case RepairState::Kind::queued:
                names << "queued";
                break;
            case RepairState::Kind::analyzing:
                names << "analyzing";
                break;
            case RepairState::Kind::repairing:
                names << "repairing";
                break;
            case RepairState::Kind::completed:
                names << "completed";
                break;
            case RepairState::Kind::alreadyConverted:
                names << "alreadyConverted";
                break;
            case RepairState::Kind::downloading:
                names << "downloading";
                break;
            case RepairState::Kind::failed:
                names << "failed: " + item.state.failureDescription();
                break;
            }
        }
        return names;
    }
    // A missing key reads as 0. The tests below expect one count per movie newly made: failed
    // videos and reused movies add nothing.
    qint64 pendingConversions() {
        return settings->value(preference_keys::pendingAnalyticsConversions).toLongLong();
    }
};

TEST_F(RepairBatchTest, DropOfThreeWithAutoPlayEndsInThreeMoviesAndAFinishedPlaylist) {
    // The clips play one frame per second, so they last 2, 3 and 4 seconds; the playback times
    // expected below are built from these lengths.
    const QList<LocalFile> avis = {writeAVI("a.avi", 2), writeAVI("b.avi", 3),
                                   writeAVI("c.avi", 4)};
    QList<std::pair<QString, qint64>> requests; // what the desktop was asked, and when
    const QDateTime start = scheduler->now();
    // The hook reads the request just appended to the desktop's list and pairs it with the virtual
    // time passed since start.
    desktop->onRequest = [&] {
        requests.append({desktop->requests.back(), start.msecsTo(scheduler->now())});
    };

    // Several files added together form one saved playlist, which opens expanded while no row is
    // selected. A single file gets no playlist and is selected instead, as the test of a reused
    // movie shows.
    model().addFiles(avis);
    ASSERT_EQ(model().playlists().savedPlaylists().size(), 1);
    EXPECT_EQ(model().playlists().expandedPlaylistID(),
              model().playlists().savedPlaylists().front().id);
    EXPECT_FALSE(model().selectedItemID());
    EXPECT_EQ(model().playbackQueue().playbackQueue().size(), 3);

    ASSERT_TRUE(allRepaired());
    EXPECT_EQ(states(), (QStringList{"completed", "completed", "completed"}));
    for (const char* name : {"a_fixed.mov", "b_fixed.mov", "c_fixed.mov"})
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
    EXPECT_EQ(model().items()[1].frameCount, 3);
    EXPECT_EQ(model().items()[1].duration, 3.0);
    EXPECT_EQ(pendingConversions(), 3);

    // Playback runs on virtual time, so nothing moves until the scheduler is advanced. The last
    // clip ends at 9180 ms, well inside the 20 seconds.
    scheduler->advance(20s);
    // Only the last movie is revealed. The first opens after 180 ms, and each next one when the
    // clip before it has run out: 180 + 2000 = 2180, then 2180 + 3000 = 5180.
    const QList<std::pair<QString, qint64>> expected = {
        {"reveal " + pathOf("c_fixed.mov"), 0},
        {"open " + pathOf("a_fixed.mov"), 180},
        {"open " + pathOf("b_fixed.mov"), 2180},
        {"open " + pathOf("c_fixed.mov"), 5180},
    };
    EXPECT_EQ(requests, expected);
    EXPECT_TRUE(model().playbackQueue().playbackQueue().isEmpty());
    const SavedPlaylist& playlist = model().playlists().savedPlaylists().front();
    EXPECT_EQ(SavedPlaylists::playlistStatusText(playlist), "Finished");
    // The playlist was expanded when the files were added and must fold up by itself once it has
    // played through.
    EXPECT_FALSE(model().playlists().expandedPlaylistID());
    for (const SavedPlaylistItem& entry : playlist.items)
        EXPECT_EQ(entry.state, PlaybackQueueState::played);
    EXPECT_EQ(playlist.items[2].outputPath, LocalFile(pathOf("c_fixed.mov")));
    EXPECT_EQ(playlist.items[2].duration, 4.0);

    // What is stored is what is shown.
    const auto stored =
        decodeSavedPlaylists(settings->value(preference_keys::savedPlaylists).toByteArray());
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, model().playlists().savedPlaylists());
    // Each folder access that was begun must have been ended again; the other tests check this
    // too, once their work is done.
    EXPECT_TRUE(folderAccess->balanced());
}

TEST_F(RepairBatchTest, FileThatIsNotMotionJPEGFailsAloneWithTheCompatibilityWording) {
    model().setAutoPlay(false);
    const LocalFile a = writeAVI("a.avi");
    const LocalFile c = writeAVI("c.avi");
    // The AVI structure is valid and the name ends in .avi, so the file passes intake; it is the
    // content of the frames that the engine rejects.
    writeFile(dir / "b.avi",
              makeAVI({.frames = {bytesOf("raw pixels, no JPEG"), bytesOf("more raw pixels")}}));
    QSignalSpy banners(&model().banners(), &Banners::bannerChanged);

    model().addFiles({a, LocalFile(pathOf("b.avi")), c});
    ASSERT_TRUE(allRepaired());
    // The failing file sits in the middle, so the third row shows that the batch went on after the
    // failure.
    EXPECT_EQ(states(),
              (QStringList{"completed", "failed: The AVI does not contain Motion JPEG video.",
                           "completed"}));
    ASSERT_TRUE(model().banners().banner());
    EXPECT_EQ(model().banners().banner()->text,
              "Not compatible: b.avi. Reason: The AVI does not contain Motion JPEG video.");
    EXPECT_EQ(model().banners().errorMessageSequence(), 1);
    EXPECT_EQ(pendingConversions(), 2);
    // The reveal goes to the last movie that was made, once for the batch.
    EXPECT_EQ(desktop->requests, QStringList{"reveal " + pathOf("c_fixed.mov")});
    EXPECT_FALSE(std::filesystem::exists(dir / "b_fixed.mov"));
    // Lets delayed work run out in virtual time before the folder accesses are counted.
    scheduler->advance(3s);
    EXPECT_TRUE(folderAccess->balanced());
}

TEST_F(RepairBatchTest, CancelLetsTheFirstFinishAndHoldsTheRestEvenWithAutoConvert) {
    // Both rounds must hold the remaining videos; with Auto convert on this is the harder case,
    // since queued files would normally start a batch by themselves.
    for (const bool autoConvert : {false, true}) {
        SCOPED_TRACE(autoConvert ? "auto convert on" : "auto convert off");
        AppModel& m = relaunch();
        m.setAutoPlay(false);
        m.setRevealWhenFinished(false);
        // Off while the files are added, so that no batch begins before the cancelling hook below
        // is connected.
        m.setAutoConvert(false);
        const std::string folder = autoConvert ? "on" : "off";
        // Each round has its own folder. In a shared one the second round would find a_fixed.mov
        // from the first and reuse it instead of repairing.
        folderAccess->accessible.insert(QString::fromStdString((dir / folder).string()));
        m.addFiles({writeAVI(folder + "/a.avi"), writeAVI(folder + "/b.avi"),
                    writeAVI(folder + "/c.avi")});
        m.setAutoConvert(autoConvert);

        // Cancel as soon as the engine is working on the first video.
        const auto connection = QObject::connect(&m.videos(), &VideoList::dataChanged, [&m] {
            if (m.items()[0].state.kind() == RepairState::Kind::repairing) m.cancelRepairs();
        });
        m.startRepairBatch();
        // The start has to be seen before the end is waited for, because batchDone() is also true
        // while no batch has begun yet.
        ASSERT_TRUE(settle([&m] { return m.isProcessing(); }));
        ASSERT_TRUE(settle([&m] { return m.items()[0].state.isFinished(); }));
        QObject::disconnect(connection);
        ASSERT_TRUE(batchDone());
        // Gives a waiting automatic start its turn. Without this the rows could read as queued
        // merely because the start was not yet due.
        scheduler->runDue();
        EXPECT_EQ(states(), (QStringList{"completed", "queued", "queued"}));
        EXPECT_FALSE(m.isProcessing());
        // Three videos were added and the first one finished, which leaves 2.
        EXPECT_EQ(m.statusLine(), "Repair cancelled — 2 videos left");
        ASSERT_TRUE(m.banners().banner());
        EXPECT_EQ(m.banners().banner()->text, "Repair cancelled. 2 videos left to repair.");
        EXPECT_TRUE(folderAccess->balanced());

        // The held videos go with the next batch the user asks for: more files with Auto
        // convert on, Start Repair without it.
        if (autoConvert)
            m.addFiles({writeAVI(folder + "/d.avi")});
        else
            m.startRepairBatch();
        // The videos held back must now complete as well; any one left in the queue would make
        // this wait time out.
        EXPECT_TRUE(allRepaired());
        EXPECT_FALSE(m.statusLine().startsWith("Repair cancelled"));
    }
}

TEST_F(RepairBatchTest, AddingAnAVIThatWasRepairedBeforeReusesItsMovie) {
    const LocalFile avi = writeAVI("clip.avi");
    // The content is no real movie. A file with this name next to the AVI is enough for reuse, and
    // its length comes from the fake media information below.
    writeFile(dir / "clip_fixed.mov", bytesOf("an earlier movie"));
    mediaInfo->durations.insert(pathOf("clip_fixed.mov"), 42.5);
    // No batch may be needed: the row has to reach its final state through adding alone.
    model().setAutoConvert(false);

    model().addFiles({avi});
    ASSERT_EQ(model().items().size(), 1);
    const RepairItem& item = model().items().front();
    EXPECT_EQ(item.state, RepairState::alreadyConverted());
    EXPECT_EQ(item.progress, 1.0);
    EXPECT_EQ(item.outputURL, LocalFile(pathOf("clip_fixed.mov")));
    // Its running time is read off the main thread and follows.
    ASSERT_TRUE(settle([&item] { return item.duration.has_value(); }));
    EXPECT_EQ(item.duration, 42.5);
    ASSERT_TRUE(model().banners().banner());
    EXPECT_EQ(model().banners().banner()->kind, BannerKind::success);
    EXPECT_EQ(model().banners().banner()->text,
              "Previously converted — using the existing MOV for clip.avi");
    EXPECT_EQ(model().selectedItemID(), item.id);
    ASSERT_TRUE(model().scrollRequest());
    EXPECT_EQ(model().scrollRequest()->itemID, item.id);

    scheduler->advance(50s); // one video, no playlist: opened once, for its 42.5 seconds
    EXPECT_EQ(desktop->requests, (QStringList{"reveal " + pathOf("clip_fixed.mov"),
                                              "open " + pathOf("clip_fixed.mov")}));
    // Reusing a movie is no new conversion, so the count stays at zero.
    EXPECT_EQ(pendingConversions(), 0);
    EXPECT_TRUE(folderAccess->balanced());
}

TEST_F(RepairBatchTest, ARepairedVideoShowsItsLastWholeFrameOnceTheFramesAreFound) {
    model().setAutoPlay(false);
    model().setRevealWhenFinished(false);
    const Bytes lastWhole = tinyJPEG(300, 64, 48, 1);
    Bytes cutOff = tinyJPEG(300, 64, 48, 2); // the print stopped while this one was written
    // Takes the last 100 of its 300 bytes, so the third frame has no end. The AVI still lists
    // three frames, and the second is the last whole one.
    cutOff.resize(200);
    const Bytes avi = makeAVI({.frames = {tinyJPEG(200), lastWhole, cutOff}});
    writeFile(dir / "print.avi", avi);
    const LocalFile aviURL = LocalFile(pathOf("print.avi"));

    // Keeps the state seen when lastFrame first appeared; later changes do not overwrite it.
    std::optional<RepairState::Kind> stateWhenKnown;
    QObject::connect(&model().videos(), &VideoList::dataChanged, &model(), [&] {
        const RepairItem& row = model().items().front();
        if (row.lastFrame && !stateWhenKnown) stateWhenKnown = row.state.kind();
    });
    model().addFiles({aviURL});
    ASSERT_TRUE(allRepaired());
    EXPECT_EQ(states(), QStringList{"completed"});
    // The frame must be known while the repair still runs, not only once the movie is written.
    EXPECT_EQ(stateWhenKnown, RepairState::Kind::repairing);
    // A frame is named by file, byte offset and length, here the 300 bytes of lastWhole. The
    // expected offset is found by searching the AVI for those bytes.
    EXPECT_EQ(model().items().front().lastFrame,
              (FrameLocation{aviURL, static_cast<qint64>(offsetOf(avi, lastWhole)), 300}));
}

TEST_F(RepairBatchTest, AnEarlierMovieGivesTheLastFrameInsideIt) {
    model().setAutoPlay(false);
    model().setRevealWhenFinished(false);
    model().setAutoConvert(false);
    // Where the last frame of a movie the engine writes for that AVI lies.
    const auto repairedBefore = [this](const std::string& name) {
        const LocalFile avi = writeAVI(name + ".avi", 3);
        const std::filesystem::path movie = dir / (name + "_fixed.mov");
        TimelapseRepairer().repair(dir / (name + ".avi"), movie);
        const Bytes lastFrame = tinyJPEG(200, 64, 48, 2);
        return std::pair(
            avi, FrameLocation{LocalFile(pathOf(name + "_fixed.mov")),
                               static_cast<qint64>(offsetOf(readFile(movie), lastFrame)), 200});
    };

    // Found when the AVI is added.
    const auto [added, addedFrame] = repairedBefore("added");
    model().addFiles({added});
    ASSERT_TRUE(settle([this] { return model().items()[0].lastFrame.has_value(); }));
    EXPECT_EQ(model().items()[0].lastFrame, addedFrame);

    // Found when the batch comes to it.
    const LocalFile queued = writeAVI("queued.avi", 3);
    // Added while it has no movie yet, so the row is queued. The movie is made on the next line,
    // and the batch must notice it and reuse it instead of repairing again.
    model().addFiles({queued});
    const auto [_, queuedFrame] = repairedBefore("queued");
    // A movie that cannot be read has no frame to show.
    const LocalFile broken = writeAVI("broken.avi");
    // Unreadable bytes still count as an earlier movie: the row becomes alreadyConverted like the
    // others but stays without a frame.
    writeFile(dir / "broken_fixed.mov", bytesOf("an earlier movie"));
    model().addFiles({broken});
    model().startRepairBatch();
    ASSERT_TRUE(allRepaired());
    EXPECT_EQ(states(), (QStringList{"alreadyConverted", "alreadyConverted", "alreadyConverted"}));
    // The state is set before the frame has been read from the movie, so the frame needs a wait of
    // its own.
    ASSERT_TRUE(settle([this] { return model().items()[1].lastFrame.has_value(); }));
    EXPECT_EQ(model().items()[1].lastFrame, queuedFrame);
    EXPECT_EQ(model().items()[2].lastFrame, std::nullopt);
    EXPECT_TRUE(folderAccess->balanced());
}

TEST_F(RepairBatchTest, PlaylistEntriesShowTheirRowsFrameThenTheMoviesAfterARelaunch) {
    model().setRevealWhenFinished(false);
    model().addFiles({writeAVI("a.avi", 3), writeAVI("b.avi", 3)});
    ASSERT_TRUE(allRepaired());
    // A copy on purpose: relaunch() below replaces the model, and a reference into its list would
    // dangle.
    const SavedPlaylist playlist = model().playlists().savedPlaylists().front();
    for (qsizetype i = 0; i < 2; ++i) {
        ASSERT_TRUE(model().items()[i].lastFrame);
        // While the rows exist, an entry must show the same frame as its row.
        EXPECT_EQ(model().playlistEntryFrames().lastFrame(playlist.id, playlist.items[i]),
                  model().items()[i].lastFrame);
    }

    // Leaves the second entry without a movie, to show that it stays empty and sends no signal.
    std::filesystem::remove(dir / "b_fixed.mov");
    relaunch();
    // The new model has no rows, so a frame can now come only from the saved playlist's movies.
    ASSERT_TRUE(model().items().isEmpty());
    const Bytes lastFrame = tinyJPEG(200, 64, 48, 2);
    const FrameLocation inMovie{
        LocalFile(pathOf("a_fixed.mov")),
        static_cast<qint64>(offsetOf(readFile(dir / "a_fixed.mov"), lastFrame)), 200};
    // The movies are read on a worker: nothing at first, then the frame inside the movie.
    PlaylistEntryFrames& frames = model().playlistEntryFrames();
    QList<QUuid> told;
    // Connected before the first question, because asking is what starts the reading and the
    // answer comes back as this signal.
    QObject::connect(&frames, &PlaylistEntryFrames::frameChanged,
                     [&told](const QUuid&, const QUuid& entryID) { told.append(entryID); });
    EXPECT_EQ(frames.lastFrame(playlist.id, playlist.items[0]), std::nullopt);
    EXPECT_EQ(frames.lastFrame(playlist.id, playlist.items[1]), std::nullopt);
    // One signal is expected for two questions, as there is a frame to tell of for the first entry
    // alone.
    ASSERT_TRUE(settle([&told] { return told.size() == 1; }));
    EXPECT_EQ(told, QList<QUuid>{playlist.items[0].id});
    EXPECT_EQ(frames.lastFrame(playlist.id, playlist.items[0]), inMovie);
    EXPECT_EQ(frames.lastFrame(playlist.id, playlist.items[1]), std::nullopt);
    EXPECT_TRUE(folderAccess->balanced());
}

TEST_F(RepairBatchTest, IntakeFiltersAndReports) {
    model().setAutoConvert(false);
    model().setAutoPlay(false);
    const LocalFile avi = writeAVI("clip.AVI");
    // Five paths give one row: the AVI is accepted with its ending in capitals, and "./clip.AVI"
    // is the same file again. The other three do not end in .avi, which is the 3 in the message;
    // clip.avi.mov shows that the last ending decides.
    model().addFiles({LocalFile(pathOf("notes.mp4")), avi, LocalFile(pathOf("./clip.AVI")),
                      LocalFile(pathOf("clip.avi.mov")), LocalFile(pathOf("noextension"))});
    EXPECT_EQ(model().items().size(), 1);
    EXPECT_EQ(model().banners().banner()->text,
              "Not compatible: notes.mp4. Reason: This selection included 3 files that do "
              "not end in .avi. Only compatible AVI timelapse videos can be added.");

    // A single rejected file has wording of its own, without a count.
    model().addFiles({LocalFile(pathOf("only.mov"))});
    EXPECT_EQ(model().banners().banner()->text,
              "This AVI was rejected: only.mov. Compatibility check: The selected file does "
              "not end in .avi. Choose a compatible AVI timelapse video.");
    EXPECT_FALSE(model().selectedItemID());

    // A folder the process may not write: nothing is asked, the message says why.
    const LocalFile elsewhere = writeAVI("locked/else.avi");
    model().addFiles({elsewhere});
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(model().items().size(), 1);
    EXPECT_EQ(model().banners().banner()->actionTitle, "Choose Another Folder…");

    // With an output folder nobody is asked.
    dialogs->answers.push_back(
        QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(dir.path().string()))});
    ASSERT_TRUE(model().chooseOutputFolder());
    model().addFiles({elsewhere});
    EXPECT_EQ(dialogs->shown.size(), 1u); // only the output-folder panel
    // The file refused a moment ago is now accepted, because its movie goes to the output folder
    // instead.
    EXPECT_EQ(model().items().size(), 2);
    EXPECT_TRUE(folderAccess->balanced());
}

TEST_F(RepairBatchTest, ReaddingAQueuedOrFailedVideoReusesItsRow) {
    model().setAutoConvert(false);
    model().setAutoPlay(false);
    const LocalFile avi = writeAVI("clip.avi");
    // The same file twice in one call must give one row.
    model().addFiles({avi, avi});
    ASSERT_EQ(model().items().size(), 1);
    const QUuid id = model().items().front().id;
    // Puts the failure into the row directly, without running the engine. The copy keeps its id,
    // which the check below relies on.
    AppModelTestAccess::setItems(model(), {[&] {
                                     RepairItem failed = model().items().front();
                                     failed.state = RepairState::failed("earlier failure");
                                     return failed;
                                 }()});
    model().addFiles({avi});
    ASSERT_EQ(model().items().size(), 1);
    // The row is reused and goes back to queued; a new id would break selection and playlists that
    // refer to it.
    EXPECT_EQ(model().items().front().id, id);
    EXPECT_EQ(model().items().front().state, RepairState::queued());
}

TEST_F(RepairBatchTest, AutomaticStartWaitsForTheRunningBatch) {
    model().setAutoPlay(false);
    model().setRevealWhenFinished(false);
    const LocalFile later = writeAVI("b.avi");
    // The second video arrives the moment the first batch has begun.
    QObject::connect(&model().repairRun(), &RepairRun::isProcessingChanged, &model(),
                     [&, added = false]() mutable {
                         if (std::exchange(added, true)) return;
                         model().addFiles({later});
                     });
    model().addFiles({writeAVI("a.avi")});
    ASSERT_TRUE(allRepaired());
    // The second video must neither be lost nor disturb the first; its batch follows when the
    // running one has ended.
    EXPECT_EQ(states(), (QStringList{"completed", "completed"}));
    EXPECT_EQ(pendingConversions(), 2);
}

TEST_F(RepairBatchTest, ProgressReachesTheListAtAPaceNotOncePerFrame) {
    model().setAutoPlay(false);
    model().setRevealWhenFinished(false);
    // Many tiny frames make a repair in which one report per frame would stand out. The number
    // given to tinyJPEG() wraps at 256, so pictures repeat, which does not matter here.
    AVISpec spec{.width = 64, .height = 48, .scale = 1, .rate = 30, .frames = {}};
    for (int i = 0; i < 3000; ++i)
        spec.frames.push_back(tinyJPEG(2'000, 64, 48, static_cast<std::uint8_t>(i)));
    writeFile(dir / "many.avi", makeAVI(spec));
    // Frees about 6 MB of pictures, 3000 times 2000 bytes, before the repair starts.
    spec.frames.clear();

    QList<double> progress;
    QObject::connect(&model().videos(), &VideoList::dataChanged, &model(), [&] {
        const RepairItem& row = model().items().front();
        if (row.state.kind() == RepairState::Kind::repairing) progress << row.progress;
    });
    // Taken before the files are added, so the measured time covers the whole repair and can only
    // make the limit more generous.
    const auto start = std::chrono::steady_clock::now();
    model().addFiles({LocalFile(pathOf("many.avi"))});
    ASSERT_TRUE(allRepaired());
    const auto elapsed = std::chrono::steady_clock::now() - start;

    // At most one report per interval, however many frames there are; besides them the row
    // changes when the repair begins, when the frames are found, at the first report and at
    // the last one.
    const auto intervals = elapsed / RepairRun::kProgressInterval;
    EXPECT_LE(progress.size(), intervals + 4);
    // The limit above grows with a slow machine; this one is fixed at 300, a tenth of the frames.
    EXPECT_LT(progress.size(), 3000 / 10);
    EXPECT_EQ(model().items().front().progress, 1.0);
    EXPECT_EQ(states(), QStringList{"completed"});
}

TEST_F(RepairBatchTest, QuittingDuringARepairLeavesNothingBehind) {
    model().setAutoPlay(false);
    AVISpec spec{.width = 64, .height = 48, .scale = 1, .rate = 30, .frames = {}};
    // About 60 MB of frames, 3000 times 20,000 bytes, so that the repair is still running when the
    // relaunch comes.
    for (int i = 0; i < 3000; ++i)
        spec.frames.push_back(tinyJPEG(20'000, 64, 48, static_cast<std::uint8_t>(i)));
    writeFile(dir / "long.avi", makeAVI(spec));
    spec.frames.clear();

    // The state is tested before std::exchange, so the flag is not used up by an earlier change.
    // The relaunch is queued because it destroys the model whose signal is just being delivered;
    // called directly it would delete the sender in the middle of its own signal.
    QObject::connect(&model().videos(), &VideoList::dataChanged, &model(),
                     [this, quit = false]() mutable {
                         if (model().items()[0].state.kind() == RepairState::Kind::repairing &&
                             !std::exchange(quit, true))
                             QMetaObject::invokeMethod(
                                 &model(), [this] { relaunch(); }, Qt::QueuedConnection);
                     });
    model().addFiles({LocalFile(pathOf("long.avi"))});
    ASSERT_TRUE(settle([this] { return model().items().isEmpty(); })); // the new model starts empty
    // The AVI and the settings remain: no half-written movie and no temporary file from the
    // interrupted repair.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"long.avi", "settings.ini"}));
}

} // namespace
} // namespace reelmend::test

namespace reelmend::test {
namespace {

TEST_F(RepairBatchTest, AnAVIWithoutARateIsRepairedAt24FramesPerSecondAndSaysSo) {
    model().setAutoPlay(false);
    model().setRevealWhenFinished(false);
    // A rate and scale of zero give no frame rate to work with. The video must complete with an
    // assumed one instead of failing or dividing by zero.
    writeFile(
        dir / "headless.avi",
        makeAVI({.scale = 0, .rate = 0, .frames = {tinyJPEG(200), tinyJPEG(200), tinyJPEG(200)}}));
    model().addFiles({LocalFile(pathOf("headless.avi"))});
    ASSERT_TRUE(allRepaired());
    const RepairItem& row = model().items().front();
    EXPECT_EQ(row.state, RepairState::completed());
    // Marks the row so the user can be told that the speed was not read from the file.
    EXPECT_TRUE(row.frameRateAssumed);
    // Three frames at 24 per second last 0.125 seconds.
    EXPECT_DOUBLE_EQ(*row.duration, 3.0 / 24.0);
}

} // namespace
} // namespace reelmend::test
