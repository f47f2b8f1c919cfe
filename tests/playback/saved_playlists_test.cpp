// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preference_keys.h"
#include "playback/saved_playlists_codec.h"
#include "tests/playback/saved_playlist_printing.h"
#include "tests/support/model_fixture.h"

#include <QSignalSpy>
#include <limits>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;
using State = PlaybackQueueState;

// Checks how the model keeps playlists across runs: what it loads at launch, how queue reports
// change saved entries, when a playlist finishes, and how it is expanded, cleared and replayed.
// Most tests write a list to the fake settings, launch the model on it and compare the playlists
// in memory with what the store then holds. Others let file intake form an unfinished playlist and
// report its entries' progress by hand. Changes to entries alone reach the store after a delay,
// whereas forming, finishing, closing and clearing a playlist are stored at once, so it matters
// where a test advances the scheduler.
const QString kStoreKey = QLatin1String(preference_keys::savedPlaylists);
// The complete banner text, compared exactly, so a change of wording in the model has to be made
// here too.
const QString kNotFound = QStringLiteral("Could not process Playlist video. Reason: The fixed MOV "
                                         "could not be found at its saved location.");

// Builds an entry without output path, bookmark or duration; tests that replay or update a movie
// add these themselves.
SavedPlaylistItem entry(const QString& name, State state) {
    SavedPlaylistItem item;
    item.sourceItemID = QUuid::createUuid();
    item.inputPath = LocalFile(QStringLiteral("/prints/") + name);
    item.displayName = name;
    item.state = state;
    return item;
}

// A playlist from an earlier run, finished unless told otherwise.
SavedPlaylist playlist(QList<SavedPlaylistItem> items, bool complete = true) {
    SavedPlaylist saved;
    saved.createdAt = QDateTime(QDate(2026, 11, 30), QTime(20, 0), Qt::UTC);
    // Finished playlists carry a completion time and open ones do not. The fixed time lies apart
    // from the moments the tests compare with the scheduler's clock.
    if (complete) saved.completedAt = saved.createdAt.addSecs(600);
    saved.items = std::move(items);
    saved.isComplete = complete;
    return saved;
}

class SavedPlaylistsTest : public ModelFixture {
protected:
    // The order matters: storing the list before quitting would let the old run's pending save
    // replace it, and the model reads the list when it is launched. The returned reference belongs
    // to the new run, so references from an earlier launch must not be used afterwards.
    AppModel& launchWith(const QList<SavedPlaylist>& playlists) {
        quit(); // what the last run held is stored first
        settings->setValue(kStoreKey, encodeSavedPlaylists(playlists));
        return relaunch();
    }
    // Gives `nullopt` when the store holds nothing readable, which differs from a stored empty
    // list.
    std::optional<QList<SavedPlaylist>> stored() {
        return decodeSavedPlaylists(settings->value(kStoreKey).toByteArray());
    }
    // Goes through `LocalFile` so the text has the same form as the paths the model hands to the
    // desktop.
    QString pathOf(const std::string& name) { return LocalFile(dir / name).path(); }
    // Replay looks for an existing file, so tests use this for movies that should be found and
    // `pathOf` alone for missing ones.
    QString makeFile(const std::string& name) {
        writeFile(dir / name, bytesOf("data"));
        return pathOf(name);
    }

    // New AVIs taken in at once with Auto play on and no repair run: the intake forms a playlist
    // whose entries all wait.
    SavedPlaylist formPlaylist(const std::vector<std::string>& names) {
        AppModel& m = model();
        m.setAutoConvert(false);
        folderAccess->accessible.insert(LocalFile(dir.path()).path());
        QList<LocalFile> avis;
        for (const std::string& name : names) avis.append(LocalFile(makeFile(name)));
        m.addFiles(avis);
        // New playlists are put in front. The result is a copy that does not follow later changes;
        // tests keep it for its ids.
        return m.playlists().savedPlaylists().front();
    }
};

// A playlist that was still open when the last run ended cannot continue, so launch closes it.
// Played entries stay played, and playing, ready and waiting ones become failed.
TEST_F(SavedPlaylistsTest, InterruptedPlaylistIsClosedAtLaunchAndSavedAtOnce) {
    const SavedPlaylist finished = playlist({entry("old.avi", State::played)});
    const SavedPlaylist interrupted =
        playlist({entry("a.avi", State::played), entry("b.avi", State::playing),
                  entry("c.avi", State::ready), entry("d.avi", State::waiting),
                  entry("e.avi", State::failed)},
                 false);
    settings->setValue(kStoreKey, encodeSavedPlaylists({interrupted, finished}));
    // Moves the clock so that the time of closing can be told from earlier times.
    scheduler->advance(5min);

    AppModel& m = relaunch();
    ASSERT_EQ(m.playlists().savedPlaylists().size(), 2);
    const SavedPlaylist closed = m.playlists().savedPlaylists()[0];
    EXPECT_TRUE(closed.isComplete);
    // The completion time is that of the launch, not of the interrupted run.
    EXPECT_EQ(closed.completedAt, scheduler->now());
    EXPECT_EQ(closed.createdAt, interrupted.createdAt);
    QList<State> states;
    for (const SavedPlaylistItem& item : closed.items) states.append(item.state);
    EXPECT_EQ(states, (QList<State>{State::played, State::failed, State::failed, State::failed,
                                    State::failed}));
    EXPECT_EQ(SavedPlaylists::playlistStatusText(closed), "Finished");
    EXPECT_EQ(m.playlists().savedPlaylists()[1], finished);
    // No time has passed since the launch, so the closed list was stored without the delay used
    // for changes to entries.
    EXPECT_EQ(stored(), m.playlists().savedPlaylists());
    EXPECT_FALSE(m.playlists().expandedPlaylistID());
}

TEST_F(SavedPlaylistsTest, LaunchWritesNothingWhenNothingWasInterrupted) {
    // A key no encoder writes shows whether the list was written again.
    const QByteArray text = R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","createdAt":1,
        "completedAt":2,"isComplete":true,"kept":"as is","items":[]}])";
    // If the list were decoded and encoded again, the unknown key and the line break would be
    // lost, so comparing bytes reveals a rewrite.
    settings->setValue(kStoreKey, text);
    AppModel& m = relaunch();
    ASSERT_EQ(m.playlists().savedPlaylists().size(), 1);
    EXPECT_TRUE(m.playlists().hasFinishedPlaylists());
    EXPECT_EQ(settings->value(kStoreKey).toByteArray(), text);
}

// Covers bytes that do not parse, a well-formed list with an unknown state, and a value of the
// wrong type. None of them is erased by loading; the old value stays until a save takes its place.
TEST_F(SavedPlaylistsTest, UnreadableStoredListIsEmptyUntilTheNextSaveReplacesIt) {
    const QVariant values[] = {
        QByteArray("not JSON"),
        QByteArray(
            R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","createdAt":1,"isComplete":false,
            "items":[{"id":"7C9E6679-7425-40DE-944B-E07FC1F90AE7",
            "sourceItemID":"A1B2C3D4-E5F6-4A7B-8C9D-0E1F2A3B4C5D","inputPath":"/a.avi",
            "displayName":"a.avi","state":"paused"}]}])"),
        QStringLiteral("[]"), // text rather than data
    };
    for (const QVariant& value : values) {
        SCOPED_TRACE(value.toString().toStdString());
        settings->setValue(kStoreKey, value);
        AppModel& m = relaunch();
        EXPECT_TRUE(m.playlists().savedPlaylists().isEmpty());
        EXPECT_EQ(settings->value(kStoreKey), value);
        // Clearing stores the list even when there is nothing to remove, which is what finally
        // replaces the unreadable value.
        m.clearPlaylists();
        EXPECT_EQ(settings->value(kStoreKey).toByteArray(), "[]");
    }
}

// A new output replaces path, bookmark and duration together, so an unknown length or a refused
// bookmark clears the old value instead of leaving one that belongs to another file. Without an
// output, path and bookmark stay, and the duration changes just when one is given: in the last row
// the old 7.0 survives.
TEST_F(SavedPlaylistsTest, UpdateCopiesTheQueueEntryIntoTheSavedEntry) {
    const QString oldPath = QStringLiteral("/old/a_fixed.mov");
    const QString newPath = QStringLiteral("/new/a_fixed.mov");
    const struct {
        const char* name;
        // As passed to the update. The first row has a detour through `x/..`, and the saved path
        // and the bookmark are expected for the tidied path.
        std::optional<QString> outputURL;
        std::optional<double> duration;
        // Makes the fake refuse a bookmark for the new path; the update must still save the path
        // itself.
        bool tokenRefused;
        QString path;
        std::optional<QByteArray> bookmark;
        std::optional<double> expectedDuration;
    } cases[] = {
        {"new output", "/new/x/../a_fixed.mov", 12.5, false, newPath,
         FakeFolderAccess::tokenFor(newPath), 12.5},
        {"new output of unknown length", newPath, std::nullopt, false, newPath,
         FakeFolderAccess::tokenFor(newPath), std::nullopt},
        {"new output without a bookmark", newPath, 12.5, true, newPath, std::nullopt, 12.5},
        {"duration only", std::nullopt, 9.0, false, oldPath, FakeFolderAccess::tokenFor(oldPath),
         9.0},
        {"state only", std::nullopt, std::nullopt, false, oldPath,
         FakeFolderAccess::tokenFor(oldPath), 7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedPlaylistItem item = entry("a.avi", State::failed);
        item.outputPath = LocalFile(oldPath);
        item.outputBookmark = FakeFolderAccess::tokenFor(oldPath);
        item.duration = 7.0;
        const SavedPlaylist saved = playlist({item});
        AppModel& m = launchWith({saved});
        // The fake is shared by the rows, so a refusal from an earlier one has to be taken back.
        folderAccess->refuseTokens.clear();
        if (c.tokenRefused) folderAccess->refuseTokens.insert(newPath);

        const std::optional<LocalFile> url =
            c.outputURL ? std::optional(LocalFile(*c.outputURL)) : std::nullopt;
        m.playlists().updateSavedPlaylistItem(saved.id, item.id, url, c.duration, State::played);

        const SavedPlaylistItem updated = m.playlists().savedPlaylists()[0].items[0];
        EXPECT_EQ(updated.outputPath, LocalFile(c.path));
        EXPECT_EQ(updated.outputBookmark, c.bookmark);
        EXPECT_EQ(updated.duration, c.expectedDuration);
        EXPECT_EQ(updated.state, State::played);
        // The playlist was finished before the update, so a change to one of its entries must not
        // give it a new completion time.
        EXPECT_EQ(m.playlists().savedPlaylists()[0].completedAt,
                  saved.completedAt); // finished already
        // Entries that change one after another are stored together a moment later.
        EXPECT_NE(stored(), m.playlists().savedPlaylists());
        scheduler->advance(SavedPlaylists::kEntrySaveDelay);
        EXPECT_EQ(stored(), m.playlists().savedPlaylists());
    }
}

// Queue reports can arrive after the user has cleared a playlist. An unknown playlist, an unknown
// entry and the two ids in the wrong places must leave the list as it is and send no change
// signal.
TEST_F(SavedPlaylistsTest, UpdatesForClearedPlaylistsOrEntriesAreIgnored) {
    const SavedPlaylistItem item = entry("a.avi", State::failed);
    const SavedPlaylist saved = playlist({item});
    AppModel& m = launchWith({saved});
    settings->remove(kStoreKey);
    QSignalSpy changed(&m.playlists(), &SavedPlaylists::savedPlaylistsChanged);

    const LocalFile movie("/a_fixed.mov");
    m.playlists().updateSavedPlaylistItem(QUuid::createUuid(), item.id, movie, 3.0, State::played);
    m.playlists().updateSavedPlaylistItem(saved.id, QUuid::createUuid(), movie, 3.0, State::played);
    m.playlists().updateSavedPlaylistItem(item.id, saved.id, movie, 3.0, State::played);

    EXPECT_EQ(m.playlists().savedPlaylists(), QList<SavedPlaylist>{saved});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(settings->contains(kStoreKey));
}

TEST_F(SavedPlaylistsTest, ListThatCannotBeEncodedLeavesTheStoreAsItWas) {
    const SavedPlaylistItem item = entry("a.avi", State::played);
    const SavedPlaylist saved = playlist({item});
    AppModel& m = launchWith({saved});
    const QByteArray before = settings->value(kStoreKey).toByteArray();

    m.playlists().updateSavedPlaylistItem(saved.id, item.id, std::nullopt,
                                          std::numeric_limits<double>::infinity(), State::played);
    // The model accepts the value in memory although the encoder refuses a list with an infinite
    // duration.
    EXPECT_EQ(m.playlists().savedPlaylists()[0].items[0].duration,
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(settings->value(kStoreKey).toByteArray(), before);
}

// Follows a playlist from intake to its end. It finishes when its last entry has been played or
// has failed, which sets the completion time, collapses it and stores the list at once.
TEST_F(SavedPlaylistsTest, PlaylistFinishesWithItsLastEntryAndCollapses) {
    const SavedPlaylist older = playlist({entry("old.avi", State::played)});
    launchWith({older});
    const SavedPlaylist formed = formPlaylist({"one.avi", "two.avi"});
    AppModel& m = model();
    ASSERT_EQ(m.playlists().savedPlaylists().size(), 2);
    EXPECT_EQ(m.playlists().savedPlaylists()[1], older);
    // Forming a playlist expands it, and the next check shows that it is stored without a delay.
    EXPECT_EQ(m.playlists().expandedPlaylistID(), formed.id);
    EXPECT_EQ(stored(), m.playlists().savedPlaylists());
    ASSERT_EQ(formed.items.size(), 2);
    const QUuid first = formed.items[0].id;
    const QUuid second = formed.items[1].id;
    const auto status = [&] {
        return SavedPlaylists::playlistStatusText(m.playlists().savedPlaylists()[0]);
    };
    EXPECT_EQ(status(), "Queued");

    m.playlists().updateSavedPlaylistItem(formed.id, first, LocalFile("/out/one_fixed.mov"), 4.0,
                                          State::ready);
    // Reports without output or duration change just the state; the path and the 4.0 s from the
    // call before are still expected at the end.
    m.playlists().updateSavedPlaylistItem(formed.id, first, std::nullopt, std::nullopt,
                                          State::playing);
    EXPECT_EQ(status(), "Playing");
    m.playlists().updateSavedPlaylistItem(formed.id, first, std::nullopt, std::nullopt,
                                          State::played);
    // Between two entries nothing is playing, and with the second still waiting the status falls
    // back to queued.
    EXPECT_EQ(status(), "Queued");
    EXPECT_FALSE(m.playlists().savedPlaylists()[0].isComplete);
    EXPECT_EQ(m.playlists().expandedPlaylistID(), formed.id);

    // Separates the completion time from the time the playlist was formed.
    scheduler->advance(90s);
    m.playlists().updateSavedPlaylistItem(formed.id, second, std::nullopt, std::nullopt,
                                          State::failed);
    const SavedPlaylist done = m.playlists().savedPlaylists()[0];
    EXPECT_TRUE(done.isComplete);
    EXPECT_EQ(done.completedAt, scheduler->now());
    EXPECT_EQ(status(), "Finished");
    EXPECT_FALSE(m.playlists().expandedPlaylistID());
    EXPECT_EQ(done.items[0].outputPath, LocalFile("/out/one_fixed.mov"));
    EXPECT_EQ(done.items[0].duration, 4.0);
    // No time has been advanced since the last entry failed, so finishing did not wait for the
    // delayed save.
    EXPECT_EQ(stored(), m.playlists().savedPlaylists());

    // A late report still reaches the entry but does not finish the playlist again.
    scheduler->advance(1min);
    m.playlists().updateSavedPlaylistItem(formed.id, second, std::nullopt, std::nullopt,
                                          State::played);
    EXPECT_EQ(m.playlists().savedPlaylists()[0].items[1].state, State::played);
    EXPECT_EQ(m.playlists().savedPlaylists()[0].completedAt, done.completedAt);
}

// Finishing collapses a playlist just when it is the expanded one, so it does not close another
// that the user is looking at.
TEST_F(SavedPlaylistsTest, FinishingAPlaylistLeavesAnotherExpandedOneOpen) {
    const SavedPlaylist older = playlist({entry("old.avi", State::played)});
    launchWith({older});
    const SavedPlaylist formed = formPlaylist({"one.avi", "two.avi"});
    AppModel& m = model();
    // Forming the new playlist expanded it; this moves the expansion to the older one.
    m.togglePlaylistExpansion(older.id);

    for (const SavedPlaylistItem& item : formed.items)
        m.playlists().updateSavedPlaylistItem(formed.id, item.id, std::nullopt, std::nullopt,
                                              State::failed);
    EXPECT_TRUE(m.playlists().savedPlaylists()[0].isComplete);
    EXPECT_EQ(m.playlists().expandedPlaylistID(), older.id);
}

// Expanding one playlist closes the other, and toggling the expanded one again leaves none open.
TEST_F(SavedPlaylistsTest, AtMostOnePlaylistIsExpanded) {
    const SavedPlaylist a = playlist({entry("a.avi", State::played)});
    const SavedPlaylist b = playlist({entry("b.avi", State::failed)});
    AppModel& m = launchWith({a, b});
    EXPECT_FALSE(m.playlists().expandedPlaylistID());

    // Put up so the next check can show that toggling dismisses a banner.
    m.banners().showBanner(BannerKind::success, QStringLiteral("shown"), 30);
    m.togglePlaylistExpansion(a.id);
    EXPECT_FALSE(m.banners().banner());
    EXPECT_EQ(m.playlists().expandedPlaylistID(), a.id);
    m.togglePlaylistExpansion(b.id);
    EXPECT_EQ(m.playlists().expandedPlaylistID(), b.id);
    m.togglePlaylistExpansion(b.id);
    EXPECT_FALSE(m.playlists().expandedPlaylistID());

    m.togglePlaylistExpansion(a.id);
    EXPECT_FALSE(relaunch().playlists().expandedPlaylistID()); // never stored
}

// Saved playlists stand newest first: last, middle, first, old. Finishing middle leaves two
// finished ones to remove, old and middle, and the survivors must keep their order with last still
// expanded.
TEST_F(SavedPlaylistsTest, ClearPlaylistsKeepsUnfinishedOnesInPlaceAndExpanded) {
    launchWith({playlist({entry("old.avi", State::played)})});
    const SavedPlaylist first = formPlaylist({"a.avi", "b.avi"});
    const SavedPlaylist middle = formPlaylist({"c.avi", "d.avi"});
    const SavedPlaylist last = formPlaylist({"e.avi", "f.avi"});
    AppModel& m = model();
    for (const SavedPlaylistItem& item : middle.items)
        m.playlists().updateSavedPlaylistItem(middle.id, item.id, std::nullopt, std::nullopt,
                                              State::played);
    m.playlists().updateSavedPlaylistItem(last.id, last.items[0].id, std::nullopt, std::nullopt,
                                          State::playing);
    // Read again because `last` was copied before its first entry began to play and would no
    // longer compare equal.
    const SavedPlaylist playing = m.playlists().savedPlaylists()[0];
    EXPECT_TRUE(m.playlists().hasFinishedPlaylists());
    // Belongs to no item; it just gives clearing a selection to reset.
    AppModelTestAccess::setSelectedItemID(m, QUuid::createUuid());
    m.banners().showBanner(BannerKind::success, QStringLiteral("shown"), 30);

    m.clearPlaylists();
    EXPECT_EQ(m.playlists().savedPlaylists(), (QList<SavedPlaylist>{playing, first}));
    EXPECT_EQ(m.playlists().expandedPlaylistID(), last.id);
    EXPECT_FALSE(m.selectedItemID());
    EXPECT_FALSE(m.banners().banner());
    EXPECT_FALSE(m.playlists().hasFinishedPlaylists());
    EXPECT_EQ(stored(), m.playlists().savedPlaylists());
}

// The expanded id must not outlive its playlist. The second playlist has no entries and is removed
// as well, because being finished is what counts.
TEST_F(SavedPlaylistsTest, ClearingTheExpandedPlaylistCollapsesIt) {
    const SavedPlaylist a = playlist({entry("a.avi", State::played)});
    AppModel& m = launchWith({a, playlist({})});
    m.togglePlaylistExpansion(a.id);
    m.clearPlaylists();
    EXPECT_TRUE(m.playlists().savedPlaylists().isEmpty());
    EXPECT_FALSE(m.playlists().expandedPlaylistID());
    // The store then holds a readable empty list, not a missing value.
    EXPECT_EQ(stored(), QList<SavedPlaylist>{});
}

// The bookmark is tried first, so a movie that was moved is still found, then the saved path, and
// each must lead to an existing file. If neither does, an error banner appears. A stale bookmark
// still counts as long as it resolves.
TEST_F(SavedPlaylistsTest, PlayingAnEntryOpensItsSavedMovie) {
    const QString kept = makeFile("kept_fixed.mov");
    const QString moved = makeFile("moved_fixed.mov");
    // Never created on disk, so a bookmark or path leading here finds no file.
    const QString gone = pathOf("gone_fixed.mov");
    const QByteArray toMoved = FakeFolderAccess::tokenFor(moved);
    const QByteArray toGone = FakeFolderAccess::tokenFor(gone);
    // How the fake treats the bookmark. The last two values need a bookmark in the row, because it
    // is dereferenced when they are set up.
    enum class Token { resolves, stale, unresolvable };
    const struct {
        const char* name;
        std::optional<QByteArray> bookmark;
        Token token;
        std::optional<QString> path;
        std::optional<QString> opened; // nothing: the error
    } cases[] = {
        {"bookmark before path", toMoved, Token::resolves, kept, moved},
        {"stale bookmark", toMoved, Token::stale, kept, moved},
        {"bookmark no longer resolves", toMoved, Token::unresolvable, kept, kept},
        {"bookmark leads to no file", toGone, Token::resolves, kept, kept},
        {"path only", std::nullopt, Token::resolves, kept, kept},
        {"bookmark only", toMoved, Token::resolves, std::nullopt, moved},
        {"neither leads to a file", toGone, Token::resolves, gone, std::nullopt},
        {"bookmark unresolvable, no path", toMoved, Token::unresolvable, std::nullopt,
         std::nullopt},
        {"no output saved", std::nullopt, Token::resolves, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedPlaylistItem item = entry("a.avi", State::played);
        item.outputBookmark = c.bookmark;
        item.outputPath = c.path ? std::optional(LocalFile(*c.path)) : std::nullopt;
        const SavedPlaylist saved = playlist({item});
        AppModel& m = launchWith({saved});
        // The fakes keep their state from row to row, so bookmark rules and recorded requests are
        // reset before each replay.
        folderAccess->stale.clear();
        folderAccess->unresolvable.clear();
        if (c.token == Token::stale) folderAccess->stale.insert(*c.bookmark);
        if (c.token == Token::unresolvable) folderAccess->unresolvable.insert(*c.bookmark);
        desktop->requests.clear();
        // A selection and a banner are set up so that the checks can tell whether replaying
        // removed them.
        AppModelTestAccess::setSelectedItemID(m, QUuid::createUuid());
        m.banners().showBanner(BannerKind::success, QStringLiteral("shown"), 30);

        m.playPlaylistItem(saved.id, item.id);
        EXPECT_FALSE(m.selectedItemID());
        EXPECT_EQ(m.playlists().savedPlaylists(),
                  QList<SavedPlaylist>{saved}); // the entry is left alone
        // Replaying one entry opens it directly and does not put it in the playback queue.
        EXPECT_TRUE(m.playbackQueue().playbackQueue().isEmpty());
        if (c.opened) {
            EXPECT_EQ(desktop->requests, QStringList{"open " + *c.opened});
            // A successful replay expands the playlist and dismisses the old banner; a failed one
            // leaves it collapsed and replaces the banner with the error.
            EXPECT_EQ(m.playlists().expandedPlaylistID(), saved.id);
            EXPECT_FALSE(m.banners().banner());
        } else {
            EXPECT_TRUE(desktop->requests.isEmpty());
            EXPECT_FALSE(m.playlists().expandedPlaylistID());
            ASSERT_TRUE(m.banners().banner());
            EXPECT_EQ(m.banners().banner()->kind, BannerKind::error);
            EXPECT_EQ(m.banners().banner()->text, kNotFound);
        }
    }
}

// Replay takes ids and looks up the saved entry itself. The earlier copy has lost its path, yet
// the movie opens because the saved entry still has one.
TEST_F(SavedPlaylistsTest, PlayingUsesTheSavedEntryNotTheCallersCopy) {
    const QString movie = makeFile("a_fixed.mov");
    SavedPlaylistItem item = entry("a.avi", State::played);
    item.outputPath = LocalFile(movie);
    const SavedPlaylist saved = playlist({item});
    AppModel& m = launchWith({saved});

    SavedPlaylistItem drawnEarlier = item;
    drawnEarlier.outputPath.reset();
    m.playPlaylistItem(saved.id, drawnEarlier.id);
    EXPECT_EQ(desktop->requests, QStringList{"open " + movie});

    SavedPlaylist clearedPlaylist = saved;
    clearedPlaylist.id = QUuid::createUuid();
    SavedPlaylistItem clearedEntry = item;
    clearedEntry.id = QUuid::createUuid();
    // Ids no longer in the list open nothing and raise an error each, so the error sequence
    // reaches 2 while the single earlier request stays alone.
    m.playPlaylistItem(clearedPlaylist.id, item.id);
    m.playPlaylistItem(saved.id, clearedEntry.id);
    EXPECT_EQ(desktop->requests.size(), 1);
    EXPECT_EQ(m.banners().errorMessageSequence(), 2);
}

// Being complete outweighs the entries, even one still marked playing. In an open playlist a
// playing entry gives "Playing"; otherwise it is "Queued", also when its entries have ended or it
// has none.
TEST_F(SavedPlaylistsTest, StatusFollowsTheEntries) {
    const struct {
        bool complete;
        QList<State> states;
        const char* text;
    } cases[] = {
        {true, {State::playing}, "Finished"},
        {true, {}, "Finished"},
        {false, {State::waiting, State::playing, State::played}, "Playing"},
        {false, {State::played, State::ready, State::waiting}, "Queued"},
        {false, {State::played, State::failed}, "Queued"},
        {false, {}, "Queued"},
    };
    for (const auto& c : cases) {
        QList<SavedPlaylistItem> items;
        for (const State state : c.states) items.append(entry("a.avi", state));
        // The row's states and flag are added to the message because several rows expect the same
        // text.
        EXPECT_EQ(SavedPlaylists::playlistStatusText(playlist(items, c.complete)), c.text)
            << c.states.size() << " entries, complete " << c.complete;
    }
}

} // namespace
} // namespace reelmend::test
