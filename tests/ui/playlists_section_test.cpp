// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preference_keys.h"
#include "playback/saved_playlists_codec.h"
#include "tests/support/model_fixture.h"
#include "ui/divided_list.h"
#include "ui/fitted_label.h"
#include "ui/playlist_card_view.h"
#include "ui/playlist_entry_presentation.h"
#include "ui/playlist_entry_view.h"
#include "ui/playlists_section.h"
#include "ui/repair_row_view.h"
#include "ui/theme.h"
#include "ui/thumbnail_cache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;
using State = PlaybackQueueState;

// Checks saved playlists first as plain values, through the functions that choose an entry's icon,
// texts and controls, and then as cards in a shown PlaylistsSection. entry() builds the items for
// both. Most section tests write playlists to the settings before the section is first used, then
// click or change the model and read the cards again. cards() and entries() return just the
// visible views from top to bottom, so positions in their lists match the screen. Slides run in
// real time and must end before entries are counted, while playback follows the test scheduler.
SavedPlaylistItem entry(const QString& name, State state, std::optional<QString> output = {},
                        std::optional<double> duration = {}) {
    SavedPlaylistItem item;
    item.displayName = name;
    item.inputPath = LocalFile(QStringLiteral("/v/") + name);
    // Left unset when there is no movie, which is not the same as an empty path: whether an entry
    // offers play can depend on it.
    if (output) item.outputPath = LocalFile(*output);
    item.duration = duration;
    item.state = state;
    return item;
}

TEST(PlaylistEntryPresentationTest, EachStateHasItsIconTextColourAndControl) {
    struct Case {
        State state;
        bool hasOutput;
        QString icon;
        QString status;
        StateColour colour;
        bool highlighted;
        bool offersPlay;
    };
    // Played and failed come twice, with and without a movie, because there the movie decides
    // whether play is offered. A playing entry has a movie and still offers none.
    const std::vector<Case> cases = {
        {State::waiting, false, "clock", "Waiting for conversion", StateColour::secondary, false,
         false},
        {State::ready, true, "play.circle", "Ready to play", StateColour::accent, false, true},
        // The busy indicator takes the play button's place.
        {State::playing, true, "speaker.wave.2.fill", "Playing", StateColour::green, true, false},
        {State::played, true, "checkmark.circle.fill", "Played", StateColour::green, false, true},
        {State::played, false, "checkmark.circle.fill", "Played", StateColour::green, false, false},
        {State::failed, false, "exclamationmark.circle.fill", "Unavailable", StateColour::red,
         false, false},
        // A video removed while it played keeps its movie, which can still be opened.
        {State::failed, true, "exclamationmark.circle.fill", "Unavailable", StateColour::red, false,
         true},
    };
    for (const Case& c : cases) {
        const auto shown = presentPlaylistEntry(
            entry("a.avi", c.state,
                  c.hasOutput ? std::optional<QString>("/v/a_fixed.mov") : std::nullopt));
        EXPECT_EQ(shown.iconName, c.icon);
        EXPECT_EQ(shown.statusText, c.status);
        EXPECT_EQ(shown.stateColour, c.colour) << c.status.toStdString();
        EXPECT_EQ(shown.highlighted, c.highlighted) << c.status.toStdString();
        EXPECT_EQ(shown.offersPlay, c.offersPlay) << c.status.toStdString();
    }
}

TEST(PlaylistEntryPresentationTest, DurationHasTwoFractionDigitsInTheLocale) {
    // German swaps the separators: 1234.5 becomes 1.234,50, with a dot for thousands and a comma
    // before the fraction. Passing the locale keeps the result independent of the machine.
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(
        presentPlaylistEntry(entry("a", State::played, {}, 12.345), QLocale::c()).durationText,
        "• 12.35 sec");
    EXPECT_EQ(presentPlaylistEntry(entry("a", State::played, {}, 1234.5), german).durationText,
              "• 1.234,50 sec");
    // Whole seconds are padded to two digits, so the texts keep the same form.
    EXPECT_EQ(presentPlaylistEntry(entry("a", State::played, {}, 3), QLocale::c()).durationText,
              "• 3.00 sec");
    // An unknown duration gives no text at all, not a zero.
    EXPECT_TRUE(presentPlaylistEntry(entry("a", State::played)).durationText.isEmpty());
}

TEST(PlaylistEntryPresentationTest, TitleAndDate) {
    SavedPlaylist playlist;
    playlist.items = {entry("a", State::played), entry("b", State::played)};
    EXPECT_EQ(playlistTitle(playlist), "Playlist • 2 videos");

    // The values are chosen to be told apart: neither 2024 nor 42 can come from the day, the month
    // or the time 15:07, so finding one would mean that the year or the seconds are shown.
    const QDateTime when = QDateTime(QDate(2024, 3, 5), QTime(15, 7, 42));
    const QString english =
        playlistDateText(when, QLocale(QLocale::English, QLocale::UnitedStates));
    // Start and end are checked separately because the kind of space before PM depends on the
    // locale data.
    EXPECT_TRUE(english.startsWith("Mar 5, 3:07")) << english.toStdString();
    EXPECT_TRUE(english.endsWith("PM")) << english.toStdString();
    const QString german = playlistDateText(when, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(german.startsWith("5")) << german.toStdString();
    EXPECT_TRUE(german.endsWith("15:07")) << german.toStdString();
    for (const QString& text : {english, german}) {
        EXPECT_FALSE(text.contains("2024")) << text.toStdString();
        EXPECT_FALSE(text.contains("42")) << text.toStdString();
    }
}

// The section in a shown window, with playlists stored by an earlier run or made by an intake.
class PlaylistsSectionTest : public ModelFixture {
protected:
    PlaylistsSectionTest() {
        folderAccess->accessible.insert(QString::fromStdString(dir.path().string()));
    }

    void store(const QList<SavedPlaylist>& playlists) {
        // Stored in encoded form, so the model has to decode it as it would after a restart. Call
        // store() before section() or cards(), which build the section over the model.
        settings->setValue(preference_keys::savedPlaylists, encodeSavedPlaylists(playlists));
    }
    QString path(const std::string& name) const {
        return QString::fromStdString((dir / name).string());
    }
    PlaylistsSection& section() {
        if (!section_) {
            section_ = std::make_unique<PlaylistsSection>(model(), thumbnails_);
            section_->resize(700, 600);
            section_->show();
        }
        return *section_;
    }
    // The visible cards, in order.
    QList<PlaylistCardView*> cards() {
        QList<PlaylistCardView*> shown;
        // findChildren also returns hidden cards, and its order need not be that on screen, hence
        // the filter and the sort by vertical position.
        for (auto* card : section().findChildren<PlaylistCardView*>())
            if (card->isVisible()) shown.append(card);
        std::sort(shown.begin(), shown.end(),
                  [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        return shown;
    }
    static QList<PlaylistEntryView*> entries(PlaylistCardView& card) {
        QList<PlaylistEntryView*> shown;
        // The entries of a collapsed card are not visible, so the list is empty for it.
        for (auto* view : card.findChildren<PlaylistEntryView*>())
            if (view->isVisible()) shown.append(view);
        std::sort(shown.begin(), shown.end(),
                  [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        return shown;
    }
    template <typename T> static T& part(QWidget& parent, const char* name) {
        T* found = parent.findChild<T*>(QString::fromLatin1(name));
        // Ends the test with the missing name instead of letting it go on with a null pointer.
        if (!found) throw std::runtime_error(std::string("no child ") + name);
        return *found;
    }
    static bool shown(QWidget& parent, const char* name) {
        // Asks whether the child would be seen if the parent were, so the answer depends on the
        // child's own state and not on whether the parent is on screen.
        return part<QWidget>(parent, name).isVisibleTo(&parent);
    }
    static QString text(QWidget& parent, const char* name) {
        // Texts sit in two kinds of label. A name that fits neither makes part() throw.
        if (auto* fitted = parent.findChild<FittedLabel*>(QLatin1String(name)))
            return fitted->text();
        return part<QLabel>(parent, name).text();
    }
    static QColor colour(QWidget& parent, const char* name) {
        return part<QWidget>(parent, name).palette().color(QPalette::WindowText);
    }
    // Clicks and lets the cards slide to their end.
    void clickSummary(PlaylistCardView& card) {
        QTest::mouseClick(&part<QWidget>(card, "playlistSummaryButton"), Qt::LeftButton);
        QApplication::processEvents();
        // Waits for all cards, not just the clicked one, because expanding one can collapse
        // another. Entries of a card that is still closing would be counted as visible.
        EXPECT_TRUE(QTest::qWaitFor([this] {
            return std::ranges::none_of(section().findChildren<PlaylistCardView*>(),
                                        [](const PlaylistCardView* c) { return c->isAnimating(); });
        }));
    }

private:
    // Declared before section_, which was constructed with it, so the cache outlives the section.
    ThumbnailCache thumbnails_;
    std::unique_ptr<PlaylistsSection> section_;
};

TEST_F(PlaylistsSectionTest, FinishedCardShowsEveryEntryStateWhenExpanded) {
    // The one movie that exists on disk. The file of the ready entry is left out on purpose, to
    // show that its play button does not depend on it.
    writeFile(dir / "played_fixed.mov", {});
    SavedPlaylist playlist;
    playlist.createdAt = QDateTime(QDate(2024, 3, 5), QTime(15, 7));
    playlist.isComplete = true;
    // The order matters: the expected rows below are matched to these by position.
    playlist.items = {entry("waiting.avi", State::waiting),
                      entry("ready.avi", State::ready, path("ready_fixed.mov")),
                      entry("played.avi", State::played, path("played_fixed.mov"), 12.5),
                      entry("failed.avi", State::failed, std::nullopt, 3)};
    store({playlist});
    EXPECT_EQ(text(section(), "playlistsCount"), "1");
    // The only playlist is complete, so there is something that may be cleared.
    EXPECT_TRUE(part<QPushButton>(section(), "clearPlaylistsButton").isEnabled());

    ASSERT_EQ(cards().size(), 1);
    PlaylistCardView& card = *cards().front();
    const QPalette& colours = card.palette();
    EXPECT_EQ(text(card, "playlistTitle"), "Playlist • 4 videos");
    EXPECT_EQ(text(card, "playlistDate"), playlistDateText(playlist.createdAt));
    EXPECT_EQ(text(card, "playlistStatus"), "Finished");
    EXPECT_EQ(colour(card, "playlistStatus"), theme::green(colours));
    EXPECT_EQ(card.borderColor(), theme::withOpacity(theme::green(colours), 0.22));
    // A stored playlist starts collapsed.
    EXPECT_TRUE(entries(card).isEmpty());
    EXPECT_EQ(part<QWidget>(card, "playlistSummaryButton").toolTip(), "Expand playlist");

    clickSummary(card);
    // The model holds which playlist is expanded, and the card follows it.
    EXPECT_EQ(model().playlists().expandedPlaylistID(), playlist.id);
    EXPECT_EQ(part<QWidget>(card, "playlistSummaryButton").toolTip(), "Collapse playlist");
    const QList<PlaylistEntryView*> views = entries(card);
    ASSERT_EQ(views.size(), 4);
    struct Expected {
        QString name, status;
        QColor colour;
        QString duration; // empty: not shown
        bool play;
    };
    // Formatted in the default locale, as the view does it, so the test passes whatever the
    // machine's language is.
    const QString sec = QLocale().toString(12.5, 'f', 2);
    const std::vector<Expected> expected = {
        // A ready entry whose movie is gone still offers play; the model reports it missing.
        {"waiting.avi", "Waiting for conversion", theme::secondary(colours), "", false},
        {"ready.avi", "Ready to play", theme::accentText(colours), "", true},
        {"played.avi", "Played", theme::green(colours), "• " + sec + " sec", true},
        {"failed.avi", "Unavailable", theme::red(colours),
         "• " + QLocale().toString(3.0, 'f', 2) + " sec", false},
    };
    for (qsizetype i = 0; i < views.size(); ++i) {
        PlaylistEntryView& view = *views[i];
        const Expected& want = expected[static_cast<std::size_t>(i)];
        EXPECT_EQ(part<FittedLabel>(view, "entryName").text(), want.name);
        EXPECT_EQ(text(view, "entryStatus"), want.status);
        EXPECT_EQ(colour(view, "entryStatus"), want.colour) << want.name.toStdString();
        // Visibility is checked before the text, as the text of a hidden duration is of no
        // interest.
        EXPECT_EQ(shown(view, "entryDuration"), !want.duration.isEmpty())
            << want.name.toStdString();
        if (!want.duration.isEmpty()) {
            EXPECT_EQ(text(view, "entryDuration"), want.duration);
        }
        EXPECT_EQ(shown(view, "entryPlayButton"), want.play) << want.name.toStdString();
        EXPECT_FALSE(shown(view, "entryBusyIndicator")) << want.name.toStdString();
        // Fully transparent: only an entry that is playing gets a fill.
        EXPECT_EQ(view.fill().alpha(), 0) << want.name.toStdString();
    }
    // Dividers under the summary and between entries, not after the last one.
    EXPECT_EQ(part<DividedList>(card, "playlistEntries").dividerLines().size(), 4);

    // Playing the finished entry opens its movie.
    QTest::mouseClick(&part<QPushButton>(*views[2], "entryPlayButton"), Qt::LeftButton);
    // The list holds this one request, so neither expanding the card nor drawing the entries
    // opened anything.
    EXPECT_EQ(desktop->requests, QStringList{"open " + path("played_fixed.mov")});

    clickSummary(card);
    // A second click on the same summary collapses the card again and leaves no playlist expanded.
    EXPECT_EQ(model().playlists().expandedPlaylistID(), std::nullopt);
    EXPECT_TRUE(entries(card).isEmpty());
    EXPECT_EQ(part<QWidget>(card, "playlistSummaryButton").toolTip(), "Expand playlist");
}

TEST_F(PlaylistsSectionTest, EntriesSlideOpenAndShutInAFifthOfASecond) {
    SavedPlaylist playlist;
    playlist.createdAt = QDateTime::currentDateTime();
    playlist.isComplete = true;
    playlist.items = {entry("a.avi", State::played), entry("b.avi", State::failed)};
    store({playlist});
    ASSERT_EQ(cards().size(), 1);
    PlaylistCardView& card = *cards().front();
    // The slide works by limiting the height of this area, so its maximum height tells how far it
    // has come.
    auto& area = part<QWidget>(card, "playlistEntries");

    // Both directions run on the same card: the second pass needs the state that the first one
    // leaves.
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "opening" : "closing");
        QElapsedTimer clock;
        // Started before the toggle, so the measured time covers the whole slide.
        clock.start();
        model().togglePlaylistExpansion(playlist.id);
        // The slide must begin within the call itself, before any event is processed.
        ASSERT_TRUE(card.isAnimating());
        // Part way, the entries are there but only partly shown.
        QTest::qWait(100);
        // Half way through the 200 ms. The entries are there in both directions: when opening they
        // appear at the start, when closing they stay until the end.
        EXPECT_EQ(entries(card).size(), 2);
        EXPECT_GT(area.maximumHeight(), 0);
        EXPECT_LT(area.maximumHeight(), area.sizeHint().height());
        ASSERT_TRUE(QTest::qWaitFor([&card] { return !card.isAnimating(); }));
        EXPECT_GE(clock.elapsed(), 180); // not at once; timer ticks blur the last few ms
        EXPECT_EQ(entries(card).size(), opening ? 2 : 0);
        // The limit is lifted after closing as well as after opening, so that it cannot cut off
        // the entries later.
        EXPECT_EQ(area.maximumHeight(), QWIDGETSIZE_MAX);
    }
}

TEST_F(PlaylistsSectionTest, OnlyOneCardIsExpandedAndClearingKeepsNone) {
    SavedPlaylist first, second;
    // Both get the same content, so the cards can be told apart only by position and by the id of
    // their playlist.
    for (SavedPlaylist* playlist : {&first, &second}) {
        playlist->createdAt = QDateTime::currentDateTime();
        playlist->isComplete = true;
        playlist->items = {entry("a.avi", State::played), entry("b.avi", State::failed)};
    }
    store({first, second});
    ASSERT_EQ(cards().size(), 2);
    EXPECT_EQ(text(section(), "playlistsCount"), "2");

    clickSummary(*cards()[0]);
    // cards() is asked again for each step, so the views are the current ones.
    EXPECT_EQ(entries(*cards()[0]).size(), 2);
    clickSummary(*cards()[1]);
    // Expanding the second card has collapsed the first without a click on it.
    EXPECT_TRUE(entries(*cards()[0]).isEmpty());
    EXPECT_EQ(entries(*cards()[1]).size(), 2);
    EXPECT_EQ(model().playlists().expandedPlaylistID(), second.id);

    QTest::mouseClick(&part<QPushButton>(section(), "clearPlaylistsButton"), Qt::LeftButton);
    // Lets the section remove the cards before they are counted.
    QApplication::processEvents();
    EXPECT_TRUE(cards().isEmpty());
    EXPECT_EQ(text(section(), "playlistsCount"), "0");
    EXPECT_FALSE(part<QPushButton>(section(), "clearPlaylistsButton").isEnabled());
}

TEST_F(PlaylistsSectionTest, NewAndClearedPlaylistsTouchOnlyTheirOwnCards) {
    SavedPlaylist finished;
    finished.createdAt = QDateTime::currentDateTime();
    finished.isComplete = true;
    finished.items = {entry("a.avi", State::played), entry("b.avi", State::failed)};
    store({finished});
    ASSERT_EQ(cards().size(), 1);
    // Kept to compare addresses later: the card must be the same object, not a new one with the
    // same content.
    PlaylistCardView* finishedCard = cards()[0];

    SavedPlaylist running;
    running.createdAt = QDateTime::currentDateTime();
    // isComplete is not set and its video is still waiting, so this playlist counts as unfinished.
    running.items = {entry("c.avi", State::waiting)};
    model().playlists().insert(running);
    QApplication::processEvents();
    ASSERT_EQ(cards().size(), 2);
    // A new playlist goes on top and moves the finished one to second place.
    PlaylistCardView* runningCard = cards()[0];
    EXPECT_NE(runningCard, finishedCard);
    EXPECT_EQ(cards()[1], finishedCard);
    EXPECT_EQ(text(section(), "playlistsCount"), "2");

    model().clearPlaylists();
    QApplication::processEvents();
    // Pointers are compared, so this also shows that the remaining card was not rebuilt. Clearing
    // takes finished playlists and leaves the running one.
    EXPECT_EQ(cards(), QList<PlaylistCardView*>{runningCard});
    EXPECT_EQ(text(section(), "playlistsCount"), "1");
}

TEST_F(PlaylistsSectionTest, PlayingPlaylistIsHighlightedUntilItFinishes) {
    // Keeps the added files from being converted on their own.
    model().setAutoConvert(false);
    // Each AVI gets a movie with the added "_fixed" beside it, which makes it count as repaired
    // already.
    for (const char* name : {"a.avi", "b.avi", "a_fixed.mov", "b_fixed.mov"})
        writeFile(dir / name, {});
    // Built before the files are added, so the card has to come from a change in the model and not
    // from the state at the start.
    section();
    model().addFiles({QUrl::fromLocalFile(path("a.avi")), QUrl::fromLocalFile(path("b.avi"))});
    // Both were repaired before: once their movies have been read, a is opened.
    ASSERT_TRUE(settle([this] {
        const QList<PlaybackQueueItem>& queue = model().playbackQueue().playbackQueue();
        return std::ranges::all_of(queue, [](const PlaybackQueueItem& entry) {
            return entry.state == PlaybackQueueState::ready;
        });
    }));
    // Playback waits on the test scheduler, which stands still until it is moved. 200 ms is enough
    // to open the first movie and too short to reach the second.
    scheduler->advance(std::chrono::milliseconds(200));
    QApplication::processEvents();

    ASSERT_EQ(cards().size(), 1);
    // Used to the end of the test, so the section must keep this card through all the state
    // changes below.
    PlaylistCardView& card = *cards().front();
    const QPalette& colours = card.palette();
    EXPECT_EQ(text(card, "playlistStatus"), "Playing");
    EXPECT_EQ(colour(card, "playlistStatus"), theme::accentText(colours));
    EXPECT_EQ(card.borderColor(), theme::withOpacity(theme::accent(colours), 0.28));
    // The only playlist is still running, so there is nothing to clear.
    EXPECT_FALSE(part<QPushButton>(section(), "clearPlaylistsButton").isEnabled());

    // The model expands a playlist while it plays.
    const QList<PlaylistEntryView*> views = entries(card);
    ASSERT_EQ(views.size(), 2);
    PlaylistEntryView& playing = *views[0];
    EXPECT_EQ(text(playing, "entryStatus"), "Playing");
    EXPECT_TRUE(shown(playing, "entryBusyIndicator"));
    EXPECT_FALSE(shown(playing, "entryPlayButton"));
    const QColor green = theme::green(colours);
    // A playing entry stands out by a green fill at 14 % and a stronger, thicker border.
    EXPECT_EQ(playing.fill(), theme::withOpacity(green, 0.14));
    EXPECT_EQ(playing.borderColor(), theme::withOpacity(green, 0.75));
    EXPECT_EQ(playing.borderWidth(), 1.5);
    // The second entry waits for its turn, but it can already be played by hand.
    EXPECT_EQ(text(*views[1], "entryStatus"), "Ready to play");
    EXPECT_TRUE(shown(*views[1], "entryPlayButton"));
    EXPECT_FALSE(shown(*views[1], "entryBusyIndicator"));

    // The card's own controls follow the loop: Skip and Stop while it plays, Resume once the
    // user played a video themselves, none once it is stopped.
    const auto controls = [&card] {
        // Cuts the names down to the word that matters: "playlistResumeButton" loses its first 8
        // characters and its last 6, "Button", and leaves "Resume".
        QStringList offered;
        for (const char* name :
             {"playlistResumeButton", "playlistSkipButton", "playlistStopButton"})
            if (shown(card, name)) offered << QString::fromLatin1(name).mid(8).chopped(6);
        return offered;
    };
    EXPECT_EQ(controls(), (QStringList{"Skip", "Stop"}));
    QTest::mouseClick(&part<QPushButton>(*views[1], "entryPlayButton"), Qt::LeftButton);
    // Playing the second video by hand pauses the loop, so Resume takes the place of Skip. Stop
    // stays, as the playlist is not over.
    EXPECT_EQ(controls(), (QStringList{"Resume", "Stop"}));
    EXPECT_EQ(text(card, "playlistStatus"), "Paused");
    QTest::mouseClick(&part<QPushButton>(card, "playlistResumeButton"), Qt::LeftButton);
    // Resuming schedules the next step without a delay, so due work is run without moving the
    // time.
    scheduler->runDue();
    EXPECT_EQ(controls(), (QStringList{"Skip", "Stop"}));

    scheduler->advance(20s); // both play, then the playlist is finished and collapses
    QApplication::processEvents();
    ASSERT_EQ(cards().size(), 1);
    EXPECT_EQ(cards().front(), &card); // redrawn in place
    // The colours return to those of a finished card, green text and a faint green border, with
    // nothing left of the accent.
    EXPECT_EQ(text(card, "playlistStatus"), "Finished");
    EXPECT_EQ(colour(card, "playlistStatus"), green);
    EXPECT_EQ(card.borderColor(), theme::withOpacity(green, 0.22));
    // Now that the playlist is finished, it may be cleared.
    EXPECT_TRUE(part<QPushButton>(section(), "clearPlaylistsButton").isEnabled());
}

} // namespace
} // namespace reelmend::test
