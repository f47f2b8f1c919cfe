// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/model_fixture.h"

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;

// Drives the playback queue on a virtual clock and checks when, and in what order, it asks the
// desktop to open movies. `PlaybackQueueTest` grants access to the temporary folder and notes the
// time of each desktop request; its tests fill the queue directly or through file intake and then
// advance the scheduler. `PlaylistLoopTest` starts from a saved playlist whose first movie is
// already playing and covers stop, skip, pause and failure. Later opens show up once the scheduler
// has been advanced or its due work run, so the order of advancing and checking matters.
class PlaybackQueueTest : public ModelFixture {
protected:
    PlaybackQueueTest() {
        folderAccess->accessible.insert(QString::fromStdString(dir.path().string()));
        desktop->onRequest = [this] { times.append(start.msecsTo(scheduler->now())); };
    }

    LocalFile movie(const QString& name) const { return LocalFile(dir / name.toStdString()); }
    QList<PlaybackQueueState> queueStates() {
        QList<PlaybackQueueState> states;
        for (const PlaybackQueueItem& entry : model().playbackQueue().playbackQueue())
            states.append(entry.state);
        return states;
    }

    // Taken when the fixture is built, before its constructor body runs, so the recorded times
    // count from zero.
    QDateTime start = scheduler->now();
    QList<qint64> times; // when the desktop was asked, in virtual milliseconds
};

// Each open comes one wait after the open before it, so the expected times are running sums: 0,
// then +750 for the raised 0.5 s, +2000 for 2 s, +21,600,000 for the six-hour cap and +3000 for
// the unknown length.
TEST_F(PlaybackQueueTest, WaitFollowsTheDurationWithinItsBounds) {
    const std::vector<std::pair<QString, std::optional<double>>> movies = {
        {"short.mov", 0.5},   // at least 0.75 s
        {"exact.mov", 2.0},   // as long as it runs
        {"long.mov", 36'000}, // at most 6 hours
        {"unknown.mov", {}},  // unreadable: 3 s
        {"last.mov", 1.0},
    };
    for (const auto& [name, duration] : movies)
        model().playbackQueue().enqueueRepairedOutput(QUuid::createUuid(), movie("x.avi"),
                                                      movie(name), duration);
    EXPECT_EQ(model().playbackQueue().playbackQueue().size(), 5);

    // Must exceed the sum of the waits, a little over six hours, so that the last movie also
    // finishes and leaves the queue.
    scheduler->advance(24h);
    EXPECT_EQ(times, (QList<qint64>{0, 750, 2750, 21'602'750, 21'605'750}));
    EXPECT_TRUE(model().playbackQueue().playbackQueue().isEmpty());
    // Access taken for the movies has to be given back by the time the queue is empty.
    EXPECT_TRUE(folderAccess->balanced());
}

// The queue keeps its order: a finished movie does not overtake an earlier entry whose repair is
// still outstanding. Once that earlier entry fails, the loop passes over it and opens the next.
TEST_F(PlaybackQueueTest, ReadyEntryWaitsBehindAWaitingOne) {
    // Without conversion the added file is never repaired, which keeps its entry waiting until the
    // test fails it.
    model().setAutoConvert(false);
    model().addFiles({QUrl::fromLocalFile(QString::fromStdString((dir / "first.avi").string()))});
    // Waiting entries are failed by the id of the item they came from, not by an id of their own.
    const QUuid waitingSource = model().items().front().id;
    model().playbackQueue().enqueueRepairedOutput(QUuid::createUuid(), movie("y.avi"),
                                                  movie("second.mov"), 1.0);
    scheduler->advance(5s);
    EXPECT_TRUE(times.isEmpty()); // still polling for the first one's repair
    EXPECT_EQ(queueStates(),
              (QList<PlaybackQueueState>{PlaybackQueueState::waiting, PlaybackQueueState::ready}));

    model().playbackQueue().failWaitingEntries(waitingSource);
    scheduler->advance(200ms); // noticed at the next poll
    EXPECT_EQ(desktop->requests, QStringList{"open " + movie("second.mov").path()});
}

TEST_F(PlaybackQueueTest, AutoPlayOffFailsEverythingUnfinishedAndNothingNewIsQueued) {
    for (const QString name : {"a.mov", "b.mov"})
        model().playbackQueue().enqueueRepairedOutput(QUuid::createUuid(), movie("x.avi"),
                                                      movie(name), 10.0);
    scheduler->advance(1s); // a.mov is playing
    EXPECT_EQ(queueStates(),
              (QList<PlaybackQueueState>{PlaybackQueueState::playing, PlaybackQueueState::ready}));

    // The setting and its notification are separate calls here; the queue is expected to be empty
    // straight after the second, with no time advanced.
    model().setAutoPlay(false);
    model().autoPlayChanged();
    EXPECT_TRUE(model().playbackQueue().playbackQueue().isEmpty());
    // Enqueueing while Auto play is off is dropped, not kept for later: turning it on again below
    // does not bring c.mov back.
    model().playbackQueue().enqueueRepairedOutput(QUuid::createUuid(), movie("x.avi"),
                                                  movie("c.mov"), 1.0);
    EXPECT_TRUE(model().playbackQueue().playbackQueue().isEmpty());

    model().setAutoPlay(true);
    model().autoPlayChanged(); // nothing to play
    // Far longer than the 10 s of a.mov, so b.mov would have been opened by now had its entry
    // survived.
    scheduler->advance(1min);
    EXPECT_EQ(desktop->requests, QStringList{"open " + movie("a.mov").path()});
    EXPECT_TRUE(folderAccess->balanced());
}

// Extra start calls while a loop runs must not open the movie again or start a second loop. After
// the queue has run dry, a new entry starts a fresh loop by itself, here at 5000 ms.
TEST_F(PlaybackQueueTest, OneLoopAtATimeAndANewOneAfterTheQueueEmptied) {
    model().playbackQueue().enqueueRepairedOutput(QUuid::createUuid(), movie("x.avi"),
                                                  movie("a.mov"), 1.0);
    model().playbackQueue().startPlaybackIfNeeded();
    model().playbackQueue().startPlaybackIfNeeded();
    scheduler->advance(5s);
    EXPECT_EQ(times, QList<qint64>{0});
    model().playbackQueue().enqueueRepairedOutput(QUuid::createUuid(), movie("x.avi"),
                                                  movie("b.mov"), 1.0);
    scheduler->advance(5s);
    EXPECT_EQ(times, (QList<qint64>{0, 5000}));
}

TEST_F(PlaybackQueueTest, RemovingAPlayingVideoFailsItsEntryInThePlaylist) {
    model().setAutoConvert(false);
    // Creates an empty AVI and returns its URL, so the file exists before intake sees it.
    const auto write = [this](const std::string& name) {
        writeFile(dir / name, {});
        return QUrl::fromLocalFile(QString::fromStdString((dir / name).string()));
    };
    // The repaired movies must be there before `addFiles`, because intake is what finds them and
    // makes the entries ready without a repair.
    writeFile(dir / "a_fixed.mov", {});
    writeFile(dir / "b_fixed.mov", {});
    model().addFiles({write("a.avi"), write("b.avi")});
    ASSERT_EQ(model().playlists().savedPlaylists().size(), 1);
    // Both were repaired before: once their movies have been read, a is opened at the next
    // look at the queue.
    ASSERT_TRUE(settle([this] {
        return queueStates() ==
               QList<PlaybackQueueState>{PlaybackQueueState::ready, PlaybackQueueState::ready};
    }));
    scheduler->advance(200ms);
    EXPECT_EQ(queueStates(),
              (QList<PlaybackQueueState>{PlaybackQueueState::playing, PlaybackQueueState::ready}));

    // The front item is a, which is playing. Its entry leaves the live queue, while the saved
    // playlist keeps the entry and marks it failed.
    model().removeItem(model().items().front().id);
    EXPECT_EQ(queueStates(), QList<PlaybackQueueState>{PlaybackQueueState::ready});
    EXPECT_EQ(model().playlists().savedPlaylists().front().items.front().state,
              PlaybackQueueState::failed);
    scheduler->advance(10s); // after a's 3 s wait b plays, then the playlist is finished
    EXPECT_EQ(SavedPlaylists::playlistStatusText(model().playlists().savedPlaylists().front()),
              "Finished");
    EXPECT_TRUE(folderAccess->balanced());
}

// Activating a row selects it whatever its state, but opens the movie just when the repair is
// completed. The failed item is given an output as well, so its state alone is what prevents the
// open.
TEST_F(PlaybackQueueTest, RowActionsOpenOnlyFinishedVideos) {
    RepairItem failed = itemFor("/v/f.avi", RepairState::failed("x"));
    failed.outputURL = movie("f.mov");
    RepairItem done = itemFor("/v/d.avi", RepairState::completed());
    done.outputURL = movie("d.mov");
    AppModelTestAccess::setItems(model(), {failed, done});

    model().activateItem(failed.id);
    EXPECT_EQ(model().selectedItemID(), failed.id);
    model().revealItem(failed.id); // revealing does not look at the state
    model().activateItem(done.id);
    EXPECT_EQ(desktop->requests,
              (QStringList{"reveal " + movie("f.mov").path(), "open " + movie("d.mov").path()}));
    // Opening and revealing may hold folder access for a while; three virtual seconds later it has
    // to be released.
    scheduler->advance(3s);
    EXPECT_TRUE(folderAccess->balanced());
}

using enum PlaybackQueueState;

// A playlist of three movies already repaired before, its first one playing.
class PlaylistLoopTest : public PlaybackQueueTest {
protected:
    PlaylistLoopTest() {
        model().setAutoConvert(false);
        // The tests compare the complete list of desktop requests, so a reveal request among them
        // would break the comparison.
        model().setRevealWhenFinished(false);
        QList<QUrl> avis;
        for (const std::string name : {"a", "b", "c"}) {
            writeFile(dir / (name + ".avi"), {});
            writeFile(dir / (name + "_fixed.mov"), {});
            // Keyed by the path of the repaired movie. The 10 s length sets how long the loop
            // stays on each entry, which the waits in the tests rely on.
            mediaInfo->durations.insert(movie(QString::fromStdString(name + "_fixed.mov")).path(),
                                        10.0);
            avis.append(QUrl::fromLocalFile(movie(QString::fromStdString(name + ".avi")).path()));
        }
        model().addFiles(avis);
        // A newly formed playlist stands at the front of the saved ones.
        playlistID = model().playlists().savedPlaylists().front().id;
        // Once their movies have been read, the first opens at the next look at the queue.
        settle([this] { return queueStates() == QList<PlaybackQueueState>(3, ready); });
        scheduler->advance(200ms);
    }
    // Reads the states from the saved playlist, not from the live queue: entries that were played
    // or failed leave the queue but stay here. The playlist must still exist, as the result of
    // `find` is dereferenced unchecked.
    QList<PlaybackQueueState> savedStates() {
        QList<PlaybackQueueState> states;
        for (const SavedPlaylistItem& item : model().playlists().find(playlistID)->items)
            states.append(item.state);
        return states;
    }
    // Builds the text the fake desktop records for an open request.
    QString opened(const char* name) { return "open " + movie(name).path(); }

    QUuid playlistID;
};

// Stopping counts the current movie as played and leaves the others ready, so the saved playlist
// is unfinished but no longer running.
TEST_F(PlaylistLoopTest, StopEndsTheLoopAndLeavesTheUnplayedAsTheyAre) {
    ASSERT_EQ(savedStates(), (QList<PlaybackQueueState>{playing, ready, ready}));
    EXPECT_EQ(model().playbackQueue().runningPlaylistID(), playlistID);

    model().stopPlaylist();
    scheduler->advance(1min);
    EXPECT_EQ(desktop->requests, QStringList{opened("a_fixed.mov")});
    EXPECT_EQ(savedStates(), (QList<PlaybackQueueState>{played, ready, ready}));
    EXPECT_TRUE(model().playbackQueue().isStopped(playlistID));
    EXPECT_FALSE(model().playbackQueue().runningPlaylistID());
    EXPECT_TRUE(folderAccess->balanced());
}

// The clock is not advanced: running the work that is already due is enough for b to open, without
// waiting out the 10 s of a.
TEST_F(PlaylistLoopTest, SkipOpensTheNextAtOnce) {
    model().skipPlaylistEntry();
    scheduler->runDue();
    EXPECT_EQ(desktop->requests, (QStringList{opened("a_fixed.mov"), opened("b_fixed.mov")}));
    EXPECT_EQ(savedStates(), (QList<PlaybackQueueState>{played, playing, ready}));
}

// Activating c ends a as played and pauses the loop, and it does not count as playing c's own
// entry, which stays ready. Resuming therefore continues with b, the first entry not yet played.
TEST_F(PlaylistLoopTest, PlayingAVideoYourselfPausesUntilResumed) {
    const RepairItem& row = model().items()[2];
    model().activateItem(row.id);
    // Six times the length of a movie, so an unpaused loop would have opened b in this time.
    scheduler->advance(1min);
    // Only the user's own choice opened after the first one.
    EXPECT_EQ(desktop->requests, (QStringList{opened("a_fixed.mov"), opened("c_fixed.mov")}));
    EXPECT_TRUE(model().playbackQueue().isPaused());
    EXPECT_EQ(savedStates(), (QList<PlaybackQueueState>{played, ready, ready}));

    model().resumePlaylist();
    scheduler->runDue();
    EXPECT_EQ(desktop->requests.last(), opened("b_fixed.mov"));
    EXPECT_FALSE(model().playbackQueue().isPaused());
}

// The desktop's failure report arrives after the open request. It marks the entry failed, shows an
// error banner and ends the loop, so that b and c do not each raise the same error.
TEST_F(PlaylistLoopTest, AMovieNothingCanOpenFailsAndEndsTheLoop) {
    desktop->failOpen(QUrl::fromLocalFile(movie("a_fixed.mov").path()));
    ASSERT_TRUE(model().banners().banner());
    EXPECT_EQ(model().banners().banner()->kind, BannerKind::error);
    EXPECT_TRUE(model().banners().banner()->text.startsWith("No application is set to open MOV"));
    scheduler->advance(1min);
    EXPECT_EQ(desktop->requests, QStringList{opened("a_fixed.mov")});
    EXPECT_EQ(savedStates(), (QList<PlaybackQueueState>{failed, ready, ready}));
}

// The playlist starts out expanded. Moving on to the next entry must not expand it again once the
// user has closed it.
TEST_F(PlaylistLoopTest, ACardTheUserShutStaysShutWhileItPlays) {
    ASSERT_EQ(model().playlists().expandedPlaylistID(), playlistID);
    model().togglePlaylistExpansion(playlistID);
    scheduler->advance(11s); // b opens
    EXPECT_EQ(desktop->requests.size(), 2);
    EXPECT_FALSE(model().playlists().expandedPlaylistID());
}

} // namespace
} // namespace reelmend::test
