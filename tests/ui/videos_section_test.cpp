// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform_words.h"
#include "tests/support/model_fixture.h"
#include "ui/divided_list.h"
#include "ui/fitted_label.h"
#include "ui/repair_row_presentation.h"
#include "ui/repair_row_view.h"
#include "ui/theme.h"
#include "ui/thumbnail_cache.h"
#include "ui/videos_section.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <stdexcept>

namespace reelmend::test {
namespace {

// Builds an item as it stands after a successful repair. The output name drops the last four
// characters of the path, so "/v/done.avi" gives "/v/done_fixed.mov", and the path must therefore
// end in a three-letter extension with its dot. Either count or duration may be missing.
RepairItem finished(const QString& path, std::optional<qint64> frames,
                    std::optional<double> seconds, RepairState state = RepairState::completed()) {
    RepairItem item = itemFor(path, std::move(state), 1);
    item.outputURL = LocalFile(path.chopped(4) + QStringLiteral("_fixed.mov"));
    item.frameCount = frames;
    item.duration = seconds;
    return item;
}

TEST(RepairRowPresentationTest, StatusColourAndIconFollowTheState) {
    struct Case {
        RepairState state;
        double progress;
        QString status;
        StateColour colour;
        QString icon;
    };
    const QString film = QStringLiteral("film");
    const QString check = QStringLiteral("checkmark.circle.fill");
    // A failed item keeps the film icon, as the check mark is kept for the two states in which a
    // repaired movie exists.
    const std::vector<Case> cases = {
        {RepairState::queued(), 0, "Ready", StateColour::secondary, film},
        {RepairState::analyzing(), 0, "Inspecting", StateColour::accent, film},
        {RepairState::repairing(), 0.426, "Repairing 43%", StateColour::accent, film},
        {RepairState::repairing(), 0.125, "Repairing 13%", StateColour::accent, film},
        {RepairState::repairing(), 0.004, "Repairing 0%", StateColour::accent, film},
        {RepairState::repairing(), 1.0, "Repairing 100%", StateColour::accent, film},
        {RepairState::completed(), 1, "Repaired", StateColour::green, check},
        {RepairState::alreadyConverted(), 1, "Previously converted", StateColour::green, check},
        {RepairState::failed("no frames"), 0, "Could not repair", StateColour::red, film},
    };
    for (const Case& c : cases) {
        // The C locale is passed in, so the expected texts do not depend on the machine's
        // settings.
        const RepairRowPresentation shown =
            presentRepairRow(itemFor("/v/a.avi", c.state, c.progress), QLocale::c());
        EXPECT_EQ(shown.statusText, c.status);
        EXPECT_EQ(shown.stateColour, c.colour) << c.status.toStdString();
        EXPECT_EQ(shown.iconName, c.icon) << c.status.toStdString();
        // Whether a row counts as finished, and its failure text below, are compared with the
        // state's own answers, so the presentation cannot drift from the model's idea of them.
        EXPECT_EQ(shown.finished, c.state.isFinished()) << c.status.toStdString();
        EXPECT_EQ(shown.failureText, c.state.failureDescription()) << c.status.toStdString();
    }
}

// Covers the detail line in two parts: first the notes about what the repair worked around, added
// one after another to a single item, then a table of counts, durations and locales.
TEST(RepairRowPresentationTest, DetailShowsFramesAndDurationInTheGivenLocale) {
    // The last field says whether the detail is drawn in the quieter secondary colour, which the
    // cases tie to having both a frame count and a duration.
    struct Case {
        std::optional<qint64> frames;
        std::optional<double> seconds;
        QLocale locale;
        QString detail;
        bool secondary;
    };
    const QLocale german(QLocale::German, QLocale::Germany);
    // The duration decides whether there is a detail at all: without it the line is empty even
    // when 1800 frames are known. Without a frame count the duration stands alone, rounded to two
    // places, so 7.256 becomes 7.26.
    const std::vector<Case> cases = {
        {1800, 60.0, QLocale::c(), "1800 frames • 60.00 sec", true},
        // Grouping and separators are the locale's; the frame count is a plain integer.
        {12000, 1234.5, german, "12000 frames • 1.234,50 sec", true},
        {std::nullopt, 7.256, QLocale::c(), "7.26 sec", false},
        {1800, std::nullopt, QLocale::c(), "", false},
        {std::nullopt, std::nullopt, QLocale::c(), "", false},
    };
    // What the repair worked around follows, in the command line's words.
    RepairItem noted = finished("/v/a.avi", 1800, 75.0);
    // The duration fits the note: 1800 frames at the assumed 24 fps last 75 seconds.
    noted.frameRateAssumed = true;
    EXPECT_EQ(presentRepairRow(noted, QLocale::c()).detailText,
              "1800 frames • 75.00 sec • frame rate unknown, 24 fps used");
    // The flag from the step before is still set, so both notes appear. This fixes their order,
    // skipped frames before the frame rate, and the singular for one frame.
    noted.skippedFrames = 1;
    EXPECT_EQ(
        presentRepairRow(noted, QLocale::c()).detailText,
        "1800 frames • 75.00 sec • 1 damaged frame skipped • frame rate unknown, 24 fps used");
    // Both earlier notes are cleared, so the text below shows the resynchronisation note by
    // itself.
    noted.frameRateAssumed = false;
    noted.skippedFrames = 0;
    noted.resynchronised = true;
    EXPECT_EQ(presentRepairRow(noted, QLocale::c()).detailText,
              "1800 frames • 75.00 sec • damaged data skipped");
    for (const Case& c : cases) {
        const RepairRowPresentation shown =
            presentRepairRow(finished("/v/a.avi", c.frames, c.seconds), c.locale);
        EXPECT_EQ(shown.detailText, c.detail);
        EXPECT_EQ(shown.detailIsSecondary, c.secondary) << c.detail.toStdString();
    }
}

// The section in a shown window, as the main window hosts it.
class VideosSectionTest : public ModelFixture {
protected:
    // Built on first use, so a test can fill the model before or after the section exists. The
    // fixed size of 700 by 400 gives the layouts the same room in each test.
    VideosSection& section() {
        if (!section_) {
            section_ = std::make_unique<VideosSection>(model(), thumbnails_);
            section_->resize(700, 400);
            section_->show();
        }
        return *section_;
    }
    // Asks for the section first, which creates it if needed, then finds the row by the item's id.
    // It throws when the item has no row, so use rowWidget() directly to check that a row is gone.
    RepairRowView& row(const RepairItem& item) {
        auto* found = qobject_cast<RepairRowView*>(section().rowWidget(item.id));
        if (!found) throw std::runtime_error("no row for the item");
        return *found;
    }
    // Throws when no child has this name and type, so a renamed or replaced widget is reported by
    // name instead of being dereferenced as null.
    template <typename T> static T& part(QWidget& parent, const char* name) {
        T* found = parent.findChild<T*>(QString::fromLatin1(name));
        if (!found) throw std::runtime_error(std::string("no child ") + name);
        return *found;
    }
    // Asks whether the child would be visible if its parent were, so the answer does not depend on
    // the window being on screen. As a missing child throws, false means hidden and never absent.
    bool shown(QWidget& parent, const char* name) {
        return part<QWidget>(parent, name).isVisibleTo(&parent);
    }
    // The hairlines as the list draws them, in its own coordinates, as are its rows.
    QList<QLine> dividers() { return part<DividedList>(section(), "videoRows").dividerLines(); }
    // The row's texts are coloured through this palette role, so a test can read the colour
    // without comparing pixels.
    static QColor textColour(QWidget& widget) {
        return widget.palette().color(QPalette::WindowText);
    }

private:
    // Declared before the section that is built with it, so it is destroyed after the section.
    ThumbnailCache thumbnails_;
    std::unique_ptr<VideosSection> section_;
};

// One row for each of four outcomes, so the differences show side by side: full details, a
// duration alone, a failure message, and work in progress.
TEST_F(VideosSectionTest, RowsShowTheirTextsInTheStateColours) {
    const RepairItem done = finished("/v/done.avi", 1800, 60.0);
    const RepairItem timed =
        finished("/v/timed.avi", std::nullopt, 60.0, RepairState::alreadyConverted());
    const QString reason = QStringLiteral("The AVI has no index and its frames could not be "
                                          "read: the file ends in the middle of a frame");
    const RepairItem broken = itemFor("/v/broken.avi", RepairState::failed(reason));
    const RepairItem working = itemFor("/v/working.avi", RepairState::repairing(), 0.426);
    AppModelTestAccess::setItems(model(), {done, timed, broken, working});
    // The expected colours are derived from the section's own palette, so the test holds under a
    // light or a dark desktop.
    const QPalette& colours = section().palette();
    // Rows are formatted in the default locale, so the expected number is built the same way. It
    // reads "60.00" in one locale and "60,00" in another.
    const QString sixty = QLocale().toString(60.0, 'f', 2);

    RepairRowView& doneRow = row(done);
    EXPECT_EQ(part<FittedLabel>(doneRow, "rowName").text(), "done.avi");
    EXPECT_EQ(part<QLabel>(doneRow, "rowStatus").text(), "Repaired");
    EXPECT_EQ(textColour(part<QLabel>(doneRow, "rowStatus")), theme::green(colours));
    EXPECT_EQ(part<FittedLabel>(doneRow, "rowDetail").text(), "1800 frames • " + sixty + " sec");
    EXPECT_EQ(textColour(part<FittedLabel>(doneRow, "rowDetail")), theme::secondary(colours));
    EXPECT_FALSE(shown(doneRow, "rowFailure"));

    RepairRowView& timedRow = row(timed);
    EXPECT_EQ(part<QLabel>(timedRow, "rowStatus").text(), "Previously converted");
    EXPECT_EQ(part<FittedLabel>(timedRow, "rowDetail").text(), sixty + " sec");
    // With no frame count the duration is the main information, so it is drawn in the normal text
    // colour instead of the secondary one.
    EXPECT_EQ(textColour(part<FittedLabel>(timedRow, "rowDetail")),
              colours.color(QPalette::WindowText));

    RepairRowView& brokenRow = row(broken);
    EXPECT_EQ(part<QLabel>(brokenRow, "rowStatus").text(), "Could not repair");
    EXPECT_EQ(textColour(part<QLabel>(brokenRow, "rowStatus")), theme::red(colours));
    // A failed row swaps its detail for the failure message. Play and reveal are hidden too, since
    // there is no repaired movie for them to act on.
    EXPECT_FALSE(shown(brokenRow, "rowDetail"));
    auto& failure = part<FittedLabel>(brokenRow, "rowFailure");
    EXPECT_TRUE(shown(brokenRow, "rowFailure"));
    EXPECT_EQ(failure.text(), reason);
    EXPECT_EQ(textColour(failure), theme::secondary(colours));
    EXPECT_FALSE(shown(brokenRow, "playButton"));
    EXPECT_FALSE(shown(brokenRow, "revealButton"));

    // In a narrow window the message keeps its start and its end.
    section().resize(320, 400);
    // Lets the new width reach the label through the layouts before the drawn text is read.
    QApplication::processEvents();
    // The text() checked above stays complete, while this is what fits after shortening. The
    // reason is long enough to be cut at 320 pixels.
    const QString drawn = failure.displayedText();
    EXPECT_LT(drawn.size(), reason.size());
    EXPECT_TRUE(drawn.contains(u'…')) << drawn.toStdString();
    // Two characters at each end are enough to prove that the cut is in the middle, and few enough
    // to survive different font widths.
    EXPECT_TRUE(drawn.startsWith(reason.left(2))) << drawn.toStdString();
    EXPECT_TRUE(drawn.endsWith(reason.right(2))) << drawn.toStdString();

    RepairRowView& workingRow = row(working);
    EXPECT_EQ(part<QLabel>(workingRow, "rowStatus").text(), "Repairing 43%");
    EXPECT_EQ(textColour(part<QLabel>(workingRow, "rowStatus")), theme::accentText(colours));
}

// Moves from an idle list to a running batch and back to a list without finished rows, checking
// after each step which buttons are offered.
TEST_F(VideosSectionTest, ButtonsFollowFinishedRowsAndTheBatch) {
    const RepairItem done = finished("/v/done.avi", 1800, 60.0);
    const RepairItem waiting = itemFor("/v/waiting.avi");
    AppModelTestAccess::setItems(model(), {done, waiting});
    EXPECT_EQ(part<QLabel>(section(), "videosCount").text(), "2");

    EXPECT_TRUE(shown(row(done), "playButton"));
    EXPECT_TRUE(shown(row(done), "revealButton"));
    EXPECT_FALSE(shown(row(waiting), "playButton"));
    EXPECT_FALSE(shown(row(waiting), "revealButton"));
    EXPECT_EQ(part<QPushButton>(row(done), "playButton").toolTip(), "Play fixed video");
    // The wording for the file manager comes from the platform's own table, so the expectation is
    // looked up there instead of written out.
    EXPECT_EQ(part<QPushButton>(row(done), "revealButton").toolTip(),
              platform_words::text(platform_words::showInFileManager));
    EXPECT_EQ(part<QToolButton>(row(done), "removeButton").toolTip(), "Remove from list");
    for (const RepairItem& item : {done, waiting}) EXPECT_TRUE(shown(row(item), "removeButton"));
    EXPECT_TRUE(part<QPushButton>(section(), "clearRepairedButton").isEnabled());
    EXPECT_TRUE(part<QPushButton>(section(), "clearAllButton").isEnabled());

    // While a batch runs the list must not lose items, so the remove button disappears from the
    // finished row as well as the waiting one, and both clear buttons are disabled.
    AppModelTestAccess::setProcessing(model(), true);
    for (const RepairItem& item : {done, waiting}) EXPECT_FALSE(shown(row(item), "removeButton"));
    EXPECT_FALSE(part<QPushButton>(section(), "clearRepairedButton").isEnabled());
    EXPECT_FALSE(part<QPushButton>(section(), "clearAllButton").isEnabled());

    AppModelTestAccess::setProcessing(model(), false);
    // None of these items is repaired: a failed one does not count. Clearing repaired videos
    // therefore has nothing to do, while clearing the whole list is possible again.
    AppModelTestAccess::setItems(model(),
                                 {waiting, itemFor("/v/working.avi", RepairState::analyzing()),
                                  itemFor("/v/bad.avi", RepairState::failed("x"))});
    EXPECT_FALSE(part<QPushButton>(section(), "clearRepairedButton").isEnabled());
    EXPECT_TRUE(part<QPushButton>(section(), "clearAllButton").isEnabled());
}

// Dividers lie between rows and not after the last one, so one row has none and three rows have
// two.
TEST_F(VideosSectionTest, DividersSitBetweenRowsIndented) {
    const RepairItem first = itemFor("/v/a.avi");
    AppModelTestAccess::setItems(model(), {first});
    EXPECT_TRUE(dividers().isEmpty());

    AppModelTestAccess::setItems(model(), {first, itemFor("/v/b.avi"), itemFor("/v/c.avi")});
    // Rows and dividers get their positions when the layout runs, so the geometry is read after
    // pending events.
    QApplication::processEvents();
    const QList<QLine> between = dividers();
    ASSERT_EQ(between.size(), 2);
    QWidget& list = part<QWidget>(section(), "videosList");
    for (const QLine& divider : between) {
        // Each line starts 52 pixels in and runs to the right edge. Both ends of the line belong
        // to it, so in a list 700 wide it goes from 52 to 699, hence the added 1 below.
        EXPECT_EQ(divider.x1(), 52);
        EXPECT_EQ(divider.x2() + 1, list.width());
    }
    // Rows in list order, each divider between two of them.
    const QList<RepairItem> items = model().items();
    // The bottom of a rectangle is its last pixel row, so a strict comparison means the divider
    // does not overlap the row above it.
    EXPECT_LT(row(items[0]).geometry().bottom(), between[0].y1());
    EXPECT_LT(between[0].y1(), row(items[1]).y());
    EXPECT_LT(row(items[1]).geometry().bottom(), between[1].y1());
    EXPECT_LT(between[1].y1(), row(items[2]).y());
}

// Separates selecting from opening: a single click selects, while a double click or the play
// button on a finished row also asks the desktop to open the movie.
TEST_F(VideosSectionTest, ClickingARowSelectsItAndOpensOnlyAFinishedMovie) {
    const RepairItem waiting = itemFor("/v/waiting.avi");
    const RepairItem done = finished("/v/done.avi", 1800, 60.0);
    AppModelTestAccess::setItems(model(), {waiting, done});
    QApplication::processEvents();

    // The address is kept so that the test can prove the row is updated in place. A rebuilt row
    // would lose its focus and any press in progress.
    RepairRowView* waitingRow = &row(waiting);
    // The click lands on the name label inside the row, which shows that clicks on the row's texts
    // select it too.
    QTest::mouseClick(&part<QWidget>(*waitingRow, "rowName"), Qt::LeftButton);
    EXPECT_EQ(model().selectedItemID(), waiting.id);
    EXPECT_TRUE(desktop->requests.isEmpty());
    EXPECT_EQ(&row(waiting), waitingRow); // the same row, now drawn selected
    const QColor green = theme::green(waitingRow->palette());
    // The fill is polled because it may not reach its final value at once. The border is read
    // after the fill has arrived.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return waitingRow->fill() == theme::withOpacity(green, 0.16); }));
    EXPECT_EQ(waitingRow->borderColor(), theme::withOpacity(green, 0.85));
    EXPECT_EQ(waitingRow->borderWidth(), 2);
    // An alpha of 0 means that the row which is not selected has no fill of its own.
    EXPECT_EQ(row(done).fill().alpha(), 0);

    // The padding is part of the row: a click selects it as lists do, a double click or play
    // opens its movie.
    const QString open = "open " + done.outputURL->path();
    // The point lies in the corner, clear of the labels and buttons, so it is the row itself that
    // takes the click.
    QTest::mouseClick(&row(done), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(model().selectedItemID(), done.id);
    EXPECT_TRUE(desktop->requests.isEmpty());
    QTest::mouseDClick(&row(done), Qt::LeftButton, {}, QPoint(2, 2));
    // The whole list is compared, so a double click that opened the movie twice would fail.
    EXPECT_EQ(desktop->requests, QStringList{open});
    // Emptied so that the request from the play button is counted from zero.
    desktop->requests.clear();
    // The selection moves back to the other row first, or the check after the play button would
    // pass without the button selecting anything.
    AppModelTestAccess::setSelectedItemID(model(), waiting.id);
    QTest::mouseClick(&part<QPushButton>(row(done), "playButton"), Qt::LeftButton);
    EXPECT_EQ(model().selectedItemID(), done.id);
    EXPECT_EQ(desktop->requests, QStringList{open});
    QTest::mouseClick(&part<QPushButton>(row(done), "revealButton"), Qt::LeftButton);
    // The open request from the play button is still in the list, so just the last entry is looked
    // at.
    EXPECT_EQ(desktop->requests.last(), "reveal " + done.outputURL->path());
}

// Removes the three items one at a time by three different buttons, and after each click compares
// the model with what should remain.
TEST_F(VideosSectionTest, RemoveAndClearButtonsChangeTheList) {
    const RepairItem waiting = itemFor("/v/waiting.avi");
    const RepairItem done = finished("/v/done.avi", 1800, 60.0);
    const RepairItem other = itemFor("/v/other.avi");
    AppModelTestAccess::setItems(model(), {waiting, done, other});
    QApplication::processEvents();

    QTest::mouseClick(&part<QToolButton>(row(waiting), "removeButton"), Qt::LeftButton);
    EXPECT_EQ(model().items(), (QList<RepairItem>{done, other}));
    // The section forgets the row as soon as the item is gone, while the widget itself is kept
    // until its click handler has returned.
    EXPECT_EQ(section().rowWidget(waiting.id), nullptr);
    QApplication::processEvents(); // the clicked row goes away once its click has returned
    EXPECT_EQ(part<QLabel>(section(), "videosCount").text(), "2");

    QTest::mouseClick(&part<QPushButton>(section(), "clearRepairedButton"), Qt::LeftButton);
    // The repaired item goes and the waiting one stays, which leaves something for the next button
    // to clear.
    EXPECT_EQ(model().items(), QList<RepairItem>{other});
    QTest::mouseClick(&part<QPushButton>(section(), "clearAllButton"), Qt::LeftButton);
    EXPECT_TRUE(model().items().isEmpty());
    EXPECT_EQ(section().rowWidget(other.id), nullptr);
}

} // namespace
} // namespace reelmend::test
