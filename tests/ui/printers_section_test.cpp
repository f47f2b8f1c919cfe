// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_search.h"
#include "tests/support/model_fixture.h"
#include "tests/support/printers_test_access.h"
#include "ui/divided_list.h"
#include "ui/fitted_label.h"
#include "ui/main_window.h"
#include "ui/printer_card_entry_view.h"
#include "ui/printer_card_presentation.h"
#include "ui/printer_card_view.h"
#include "ui/printer_options_dialog.h"
#include "ui/printers_section.h"
#include "ui/repair_row_view.h"
#include "ui/theme.h"
#include "ui/thumbnail_cache.h"
#include "ui/videos_section.h"

#include <QBuffer>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;

// Cards, statuses and fetches are all looked up by serial. Most tests work on kSerial;
// kOtherSerial is the second printer, used to show that what happens to one leaves the other's
// card alone.
const QString kSerial = QStringLiteral("01P00A391800123");
const QString kOtherSerial = QStringLiteral("03W00X512200456");

// Builds a listing entry with no job name and no fetched file; a test that needs either sets it
// afterwards. In the time, a year of 0 means the listing gave none, and -1 for hour and minute
// means it gave no time. The default is therefore 17 December, 10:00, year unknown.
PrinterCardEntry cardEntry(const QString& name, TimelapseState state = TimelapseState::fresh,
                           CardTime modified = {0, 12, 17, 10, 0}, std::uint64_t size = 0) {
    PrinterCardEntry entry;
    entry.cardName = name;
    entry.state = state;
    entry.modified = modified;
    entry.size = size;
    return entry;
}

// Encodes a picture of one flat colour. The buffer writes straight into bytes, so it has to be
// open before save() and bytes must be declared first to outlive it.
QByteArray jpegOf(QColor colour) {
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG");
    return bytes;
}

TEST(PrinterCardPresentationTest, EachStateHasItsTextColourAndActions) {
    struct Case {
        TimelapseState state;
        QString fetchedFile;
        QString text;
        StateColour colour;
        bool canFetch;
        bool canReveal;
    };
    const std::vector<Case> cases = {
        {TimelapseState::fresh, {}, "New", StateColour::accent, true, false},
        // Still being written: fetching it now would take half a print.
        {TimelapseState::recording, {}, "Recording", StateColour::secondary, false, false},
        {TimelapseState::fetched, "/t/a.avi", "Fetched", StateColour::green, true, true},
        // Fetched by name and size, but the record does not say where it went.
        {TimelapseState::fetched, {}, "Fetched", StateColour::green, true, false},
    };
    for (const Case& c : cases) {
        // Two cases share the text "Fetched" and differ in the file alone, so the trace carries
        // both to tell which one failed.
        SCOPED_TRACE(c.text.toStdString() + " " + c.fetchedFile.toStdString());
        PrinterCardEntry entry = cardEntry(QStringLiteral("video_1.avi"), c.state);
        entry.fetchedFile = c.fetchedFile;
        // The date and locale are passed in, so the result does not depend on the day or the
        // machine the test runs on.
        const PrinterCardEntryPresentation shown =
            presentPrinterCardEntry(entry, QDate(2026, 12, 20), QLocale::c());
        EXPECT_EQ(shown.stateText, c.text);
        EXPECT_EQ(shown.stateColour, c.colour);
        EXPECT_EQ(shown.canFetch, c.canFetch);
        EXPECT_EQ(shown.canReveal, c.canReveal);
    }
}

TEST(PrinterCardPresentationTest, TitleIsTheJobWhenKnownAndSizeIsTheLocales) {
    PrinterCardEntry entry = cardEntry(QStringLiteral("video_2026-12-17_10-00-00.avi"),
                                       TimelapseState::fresh, {}, 12'345'678);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    PrinterCardEntryPresentation shown =
        presentPrinterCardEntry(entry, QDate(2026, 12, 20), english);
    // Without a job name the file name moves up to the title and the subtitle stays empty, so the
    // same name is not shown twice. With a job name, the file name becomes the subtitle.
    EXPECT_EQ(shown.title, entry.cardName);
    EXPECT_TRUE(shown.subtitle.isEmpty());
    EXPECT_EQ(shown.sizeText, english.formattedDataSize(12'345'678));
    // The spaces around the name are there to be trimmed: "  Benchy_PLA " has to come out as
    // "Benchy_PLA".
    entry.jobName = QStringLiteral("  Benchy_PLA ");
    shown = presentPrinterCardEntry(entry, QDate(2026, 12, 20), english);
    EXPECT_EQ(shown.title, "Benchy_PLA");
    EXPECT_EQ(shown.subtitle, entry.cardName);
    // A listing line the date of which cannot be read shows none.
    entry.modified = {2026, 2, 30, -1, -1};
    // 30 February is no calendar date, so the text must be empty rather than roll over into March.
    EXPECT_TRUE(presentPrinterCardEntry(entry, QDate(2026, 12, 20), english).dateText.isEmpty());
}

TEST(PrinterCardPresentationTest, DatesShowWhatTheListingGives) {
    struct Case {
        const char* name;
        CardTime time;
        QString englishStart; // the date, month first
        QString germanStart;  // the date, day first
        QString time24;       // the time as a 24-hour locale writes it; empty: none shown
        QString year;         // shown only when the listing gave it
    };
    // The yearless cases are judged against this day: 17 December lies three days back, 21
    // December one day ahead, and both count as 2026 without the year being written out.
    const QDate today(2026, 12, 20);
    const std::vector<Case> cases = {
        {"recent: this year's, with its time", {0, 12, 17, 10, 5}, "Dec 17", "17", "10:05", ""},
        // The printer's clock may run a little ahead of this one's: still this year.
        {"a day ahead", {0, 12, 21, 8, 0}, "Dec 21", "21", "08:00", ""},
        {"older: its year, no time", {2025, 3, 5, -1, -1}, "Mar 5", "5", "", "2025"},
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString inEnglish = cardTimeDisplayText(c.time, today, english);
        const QString inGerman = cardTimeDisplayText(c.time, today, german);
        EXPECT_TRUE(inEnglish.startsWith(c.englishStart)) << inEnglish.toStdString();
        EXPECT_TRUE(inGerman.startsWith(c.germanStart)) << inGerman.toStdString();
        // The time is checked in German alone, because the table holds it in 24-hour form and the
        // American text may use another. A listing without a time is recognised by the missing
        // colon.
        if (c.time24.isEmpty())
            EXPECT_FALSE(inGerman.contains(QLatin1Char(':'))) << inGerman.toStdString();
        else
            EXPECT_TRUE(inGerman.endsWith(c.time24)) << inGerman.toStdString();
        for (const QString& text : {inEnglish, inGerman}) {
            // "202" is part of every year from 2020 to 2029, so this catches a year that slipped
            // in, whether it was taken from today or worked out from the listing.
            if (c.year.isEmpty())
                EXPECT_FALSE(text.contains(QStringLiteral("202"))) << text.toStdString();
            else
                EXPECT_TRUE(text.contains(c.year)) << text.toStdString();
        }
    }
    // Written in December, looked at in January: last year's December, not this year's.
    EXPECT_EQ(cardTimeDisplayText({0, 12, 31, -1, -1}, QDate(2027, 1, 2), english),
              cardTimeDisplayText({2026, 12, 31, -1, -1}, QDate(2027, 1, 2), english));
}

// The section in a shown window, with printers put in place as the network would.
class PrintersSectionTest : public ModelFixture {
protected:
    // In a window of its own, as the main window hosts it: it shows itself when it has printers.
    PrintersSection& section() {
        // Built on first use, so a test decides whether printers exist before the section does.
        // The first test asks for the section while there are none; others add a printer first,
        // and the section must then make cards for printers already there.
        if (!section_) {
            section_ = new PrintersSection(model(), &host_);
            auto* column = new QVBoxLayout(&host_);
            column->addWidget(section_);
            // The stretch takes the spare height of the window, so the section stays at the top at
            // its own height instead of being pulled to 600 pixels.
            column->addStretch();
            host_.resize(700, 600);
            // The host has to be shown: isVisible() is false for a child of a hidden window, and
            // the tests could not tell a section that hid itself from one that was never on
            // screen.
            host_.show();
        }
        return *section_;
    }
    Printers& printers() { return model().printers(); }
    void addPrinter(const QString& serial, const QString& name, const QString& printerModel = {}) {
        // Goes through the test access and not through the add sheet. Every printer gets the same
        // address, so serial and name are what tell them apart. An empty printerModel stands for a
        // model that is not known.
        PrintersTestAccess::add(printers(),
                                {serial, QStringLiteral("192.168.1.40"), name, printerModel});
    }
    PrinterCardView& card(const QString& serial) {
        // Looked up afresh on each call. A missing card throws, which ends the test with a message
        // instead of a null dereference. A test that expects no card has to ask section().card()
        // itself.
        PrinterCardView* found = section().card(serial);
        if (!found) throw std::runtime_error("no card for the printer");
        return *found;
    }
    template <typename T> static T& part(QWidget& parent, const char* name) {
        // Searches the whole tree below parent by object name and type. Each card and each row
        // repeats the same names, so pass the narrowest parent: searching the section for
        // "printerName" with two cards could give either one's label.
        T* found = parent.findChild<T*>(QString::fromLatin1(name));
        if (!found) throw std::runtime_error(std::string("no child ") + name);
        return *found;
    }
    static bool shown(QWidget& parent, const char* name) {
        // Asks whether the part would show if parent did. The answer depends on what is hidden
        // between the two and not on whether the parent itself is on screen.
        return part<QWidget>(parent, name).isVisibleTo(&parent);
    }
    static QString text(QWidget& parent, const char* name) {
        // Some texts sit in a FittedLabel and others in a QLabel. The first is tried, then the
        // second, and part() throws if neither has the name, so callers need not know which kind a
        // text uses.
        if (auto* fitted = parent.findChild<FittedLabel*>(QLatin1String(name)))
            return fitted->text();
        return part<QLabel>(parent, name).text();
    }
    // Opens the printer's card, as a click on its disclosure does.
    void expand(const QString& serial) {
        // The click toggles: on an open card the same call closes it. Tests use that to close and
        // reopen a card, so the number of calls made so far matters.
        QTest::mouseClick(&part<QToolButton>(card(serial), "printerDisclosureButton"),
                          Qt::LeftButton);
    }
    // The rows of the card built now, in list order.
    static QList<PrinterCardEntryView*> builtEntries(PrinterCardView& shown) {
        QList<PrinterCardEntryView*> views;
        // The list builds rows for part of its entries, so the result can be shorter than count().
        // The static_cast has no check at run time and holds as long as this list creates nothing
        // but PrinterCardEntryView rows.
        for (QWidget* row : shown.entries()->builtRows())
            views.append(static_cast<PrinterCardEntryView*>(row));
        return views;
    }
    // Lets the list build its rows and the pictures be asked for.
    void letSettle() { pump(400ms); }

private:
    // Owns the section as its Qt parent and deletes it with itself; section_ is a plain pointer
    // that must not be deleted separately.
    QWidget host_;
    PrintersSection* section_ = nullptr;
};

TEST_F(PrintersSectionTest, HiddenUntilAPrinterIsAddedThenOneCardEach) {
    // This first call builds the section inside a window that is already shown, so being invisible
    // here is the section's own doing.
    EXPECT_FALSE(section().isVisible());
    addPrinter(kSerial, QStringLiteral("Workshop"), QStringLiteral("X1 Carbon"));
    EXPECT_TRUE(section().isVisible());
    EXPECT_EQ(text(section(), "printersCount"), "1");
    EXPECT_EQ(text(card(kSerial), "printerName"), "Workshop");
    EXPECT_EQ(text(card(kSerial), "printerModel"), "X1 Carbon");
    EXPECT_EQ(part<QLabel>(card(kSerial), "printerName").font().weight(), QFont::DemiBold);
    EXPECT_FALSE(shown(card(kSerial), "printerCardListing"));

    // A printer whose model is not known shows no empty place for it.
    addPrinter(kOtherSerial, kOtherSerial);
    EXPECT_EQ(text(section(), "printersCount"), "2");
    EXPECT_FALSE(shown(card(kOtherSerial), "printerModel"));
    // Cards stand in the order in which the printers were added, the first on top.
    EXPECT_LT(card(kSerial).y(), card(kOtherSerial).y());

    printers().remove(kSerial);
    EXPECT_EQ(text(section(), "printersCount"), "1");
    // Asked of the section directly, because the fixture's card() would throw for a printer that
    // is gone. The other printer is still there, so the section hides after the second removal.
    EXPECT_EQ(section().card(kSerial), nullptr);
    printers().remove(kOtherSerial);
    EXPECT_FALSE(section().isVisible());
}

// No main window exists here, so no sheet opens. The buttons are judged by the flags they set in
// the model, which the window turns into sheets.
TEST_F(PrintersSectionTest, HeaderButtonsOpenTheSheets) {
    addPrinter(kSerial, QStringLiteral("Workshop"));
    QTest::mouseClick(&part<QPushButton>(section(), "addPrinterButton"), Qt::LeftButton);
    EXPECT_TRUE(model().showingAddPrinter());
    QTest::mouseClick(&part<QPushButton>(section(), "printerOptionsButton"), Qt::LeftButton);
    EXPECT_TRUE(model().showingPrinterOptions());
}

TEST_F(PrintersSectionTest, StatusLineFollowsTheReports) {
    addPrinter(kSerial, QStringLiteral("Workshop"));
    // Before the first report the card shows the text of a default status rather than an empty
    // line.
    EXPECT_EQ(text(card(kSerial), "printerStatus"), printerStatusText({}));
    const QPalette& colours = card(kSerial).palette();
    const std::vector<std::pair<PrinterStatus, QColor>> cases = {
        {{PrinterStatus::Kind::printing, QStringLiteral("Benchy_PLA"), 42}, theme::accent(colours)},
        {{PrinterStatus::Kind::idle}, theme::secondary(colours)},
        {{PrinterStatus::Kind::finished}, theme::green(colours)},
        {{PrinterStatus::Kind::failed}, theme::red(colours)},
        {{PrinterStatus::Kind::offline}, theme::secondary(colours)},
    };
    for (const auto& [status, colour] : cases) {
        PrintersTestAccess::setStatus(printers(), kSerial, status);
        SCOPED_TRACE(printerStatusText(status).toStdString());
        EXPECT_EQ(text(card(kSerial), "printerStatus"), printerStatusText(status));
        EXPECT_EQ(
            part<QLabel>(card(kSerial), "printerStatus").palette().color(QPalette::WindowText),
            stateColour(printerStatusColour(status), colours));
    }
    // The loop compares the label with what printerStatusText() returns, so a wrong text there
    // would pass unseen. This literal, for the last status set, ties one of them down.
    EXPECT_EQ(text(card(kSerial), "printerStatus"), "Offline");
}

TEST_F(PrintersSectionTest, FetchNewAsksThePrinterAndWaitsWhileItFetches) {
    // A fetch first needs the access code. While the answer is held back the fetch neither fails
    // nor finishes, which keeps the busy state still long enough to look at.
    secrets->holdAnswers = true; // the request stays queued
    addPrinter(kSerial, QStringLiteral("Workshop"));
    // The reference is used until the end of the test, also after a second printer has been added,
    // so adding a printer must leave the existing card and its button in place.
    auto& fetchNew = part<QPushButton>(card(kSerial), "fetchNewButton");
    EXPECT_TRUE(fetchNew.isEnabled());
    EXPECT_FALSE(shown(card(kSerial), "printerBusyIndicator"));

    QTest::mouseClick(&fetchNew, Qt::LeftButton);
    EXPECT_TRUE(printers().isFetching(kSerial));
    EXPECT_FALSE(fetchNew.isEnabled());
    EXPECT_TRUE(shown(card(kSerial), "printerBusyIndicator"));

    // Another printer's fetch leaves this one's button alone.
    addPrinter(kOtherSerial, QStringLiteral("Garage"));
    PrintersTestAccess::beginFetch(printers(), kOtherSerial);
    // The end of a fetch is the moment that enables a button again. Ending the other printer's
    // fetch shows that the card checks whose fetch ended before it does so.
    PrintersTestAccess::endFetch(printers(), kOtherSerial);
    EXPECT_FALSE(fetchNew.isEnabled());
    EXPECT_TRUE(part<QPushButton>(card(kOtherSerial), "fetchNewButton").isEnabled());

    secrets->holdAnswers = false;
    secrets->answerPending(); // no access code: the request ends
    EXPECT_FALSE(printers().isFetching(kSerial));
    EXPECT_TRUE(fetchNew.isEnabled());
    EXPECT_FALSE(shown(card(kSerial), "printerBusyIndicator"));
}

TEST_F(PrintersSectionTest, AnOpenCardListsItsTimelapsesWithTheirStatesAndActions) {
    secrets->holdAnswers = true;
    addPrinter(kSerial, QStringLiteral("Workshop"));
    PrinterCardView& shownCard = card(kSerial);
    auto& disclosure = part<QToolButton>(shownCard, "printerDisclosureButton");
    EXPECT_EQ(disclosure.accessibleName(), "Show the timelapses on the card");
    expand(kSerial);
    EXPECT_TRUE(shown(shownCard, "printerCardListing"));
    EXPECT_EQ(disclosure.accessibleName(), "Hide the timelapses on the card");
    EXPECT_EQ(text(shownCard, "cardMessage"), "Reading the card…");
    // Opening the card makes exactly one request, even though no rows exist yet.
    EXPECT_EQ(secrets->pendingCount(), 1u); // the listing waits for the access code

    PrinterCardEntry recording = cardEntry(QStringLiteral("video_3.avi"), TimelapseState::recording,
                                           {0, 12, 17, 12, 0}, 2000);
    PrinterCardEntry fresh = cardEntry(QStringLiteral("video_2.avi"), TimelapseState::fresh,
                                       {0, 12, 17, 11, 0}, 3'000'000);
    fresh.jobName = QStringLiteral("Benchy_PLA");
    PrinterCardEntry fetched = cardEntry(QStringLiteral("video_1.avi"), TimelapseState::fetched,
                                         {2025, 3, 5, -1, -1}, 1000);
    fetched.fetchedFile = QStringLiteral("/home/maker/Videos/Timelapses/video_1.avi");
    // The signal is emitted by hand in place of a real reading, so the test chooses the entries
    // and their order. The rows come later from the event loop, hence the wait before they are
    // counted.
    emit printers().cardListed(kSerial, {recording, fresh, fetched});
    letSettle();
    EXPECT_FALSE(shown(shownCard, "cardMessage"));
    const QList<PrinterCardEntryView*> rows = builtEntries(shownCard);
    ASSERT_EQ(rows.size(), 3);
    for (qsizetype index = 1; index < rows.size(); ++index)
        EXPECT_LT(rows[index - 1]->y(), rows[index]->y());
    // The state texts are written out here, while title, details and actions are compared with
    // presentPrinterCardEntry(). The order must match the emitted listing, since the loop pairs
    // both by index.
    const std::vector<std::pair<PrinterCardEntry, QString>> states = {
        {recording, "Recording"}, {fresh, "New"}, {fetched, "Fetched"}};
    for (qsizetype index = 0; index < rows.size(); ++index) {
        PrinterCardEntryView& row = *rows[index];
        const auto& [entry, state] = states[static_cast<std::size_t>(index)];
        SCOPED_TRACE(entry.cardName.toStdString());
        // Called without a date and locale, so it takes the defaults. The texts vary with the day
        // and machine, but row and expectation vary together.
        const PrinterCardEntryPresentation meant = presentPrinterCardEntry(entry);
        EXPECT_EQ(text(row, "cardEntryTitle"), meant.title);
        EXPECT_EQ(text(row, "cardEntryState"), state);
        EXPECT_EQ(text(row, "cardEntryDetails"), meant.dateText + " • " + meant.sizeText);
        EXPECT_EQ(part<QPushButton>(row, "cardFetchButton").isEnabled(), meant.canFetch);
        EXPECT_EQ(shown(row, "cardRevealButton"), meant.canReveal);
        EXPECT_TRUE(row.picture().isNull()); // nothing loaded yet
    }
    EXPECT_EQ(text(*rows[1], "cardEntryTitle"), "Benchy_PLA");
    EXPECT_EQ(part<QPushButton>(*rows[1], "cardFetchButton").accessibleName(), "Fetch Benchy_PLA");

    QTest::mouseClick(&part<QPushButton>(*rows[2], "cardRevealButton"), Qt::LeftButton);
    // The desktop of the fixture records the request instead of opening a file manager. The path
    // is the entry's fetchedFile, not its name on the card.
    EXPECT_EQ(desktop->requests, QStringList{"reveal " + fetched.fetchedFile});
    QTest::mouseClick(&part<QPushButton>(*rows[1], "cardFetchButton"), Qt::LeftButton);
    // Still fetching after the click because the answers are held back; otherwise the missing
    // access code would end the fetch at once.
    EXPECT_TRUE(printers().isFetching(kSerial));

    // Closed, the card keeps its listing for the next time it opens.
    expand(kSerial);
    EXPECT_FALSE(shown(shownCard, "printerCardListing"));
    expand(kSerial);
    EXPECT_TRUE(shown(shownCard, "printerCardListing"));
    // No new listing was emitted since the card closed, so these three rows come from the one it
    // kept.
    EXPECT_EQ(builtEntries(shownCard).size(), 3);
    EXPECT_FALSE(shown(shownCard, "cardMessage"));
}

TEST_F(PrintersSectionTest, TheCardFollowsNewListingsAndIsReadAgainAfterAFetch) {
    secrets->holdAnswers = true;
    addPrinter(kSerial, QStringLiteral("Workshop"));
    expand(kSerial);
    emit printers().cardListed(kSerial, {cardEntry(QStringLiteral("video_2.avi")),
                                         cardEntry(QStringLiteral("video_1.avi"))});
    letSettle();
    PrinterCardView& shownCard = card(kSerial);
    PrinterCardEntryView* kept = shownCard.entryView(QStringLiteral("video_1.avi"));
    ASSERT_NE(kept, nullptr);

    // Counted from here and not from zero, because opening the card has already left a request
    // waiting.
    const std::size_t asked = secrets->pendingCount();
    emit printers().fetchBatchFinished(kSerial, {});
    EXPECT_EQ(secrets->pendingCount(), asked + 1); // the card is read again
    // A new timelapse comes first; the row of one that stayed is the same row, redrawn.
    emit printers().cardListed(kSerial,
                               {cardEntry(QStringLiteral("video_3.avi")),
                                cardEntry(QStringLiteral("video_2.avi")),
                                cardEntry(QStringLiteral("video_1.avi"), TimelapseState::fetched)});
    letSettle();
    // Compares pointers: the entry is recognised by its card name and its widget is reused,
    // although it moved from second to third place and its state changed. A list that rebuilt its
    // rows would lose this identity.
    EXPECT_EQ(shownCard.entryView(QStringLiteral("video_1.avi")), kept);
    EXPECT_EQ(text(*kept, "cardEntryState"), "Fetched");
    const QList<PrinterCardEntryView*> rows = builtEntries(shownCard);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.front()->entry().cardName, "video_3.avi");

    // An empty card says so; a closed card is not read again after a fetch.
    emit printers().cardListed(kSerial, {});
    letSettle();
    EXPECT_EQ(text(shownCard, "cardMessage"), "No timelapses on the card.");
    EXPECT_TRUE(builtEntries(shownCard).isEmpty());
    // The card is open at this point, so this call closes it. The count is taken afterwards, so
    // that what follows measures the end of the fetch alone.
    expand(kSerial);
    const std::size_t closed = secrets->pendingCount();
    emit printers().fetchBatchFinished(kSerial, {});
    EXPECT_EQ(secrets->pendingCount(), closed);
}

TEST_F(PrintersSectionTest, ACardThatCannotBeReadSaysSoAndTheBannerSaysWhy) {
    addPrinter(kSerial, QStringLiteral("Workshop"));
    // No access code in the store: the printers part says so at once.
    expand(kSerial);
    // Nothing is waited for: with answers not held back, the missing code comes back within the
    // click and the message is already the failure.
    EXPECT_EQ(text(card(kSerial), "cardMessage"), "Could not read the card.");
    EXPECT_EQ(part<QLabel>(card(kSerial), "cardMessage").palette().color(QPalette::WindowText),
              theme::red(card(kSerial).palette()));
    ASSERT_TRUE(model().banners().banner().has_value());
    EXPECT_EQ(model().banners().banner()->kind, BannerKind::error);

    // A failure of another printer, or one that comes while no reading waits, changes nothing.
    secrets->holdAnswers = true;
    // The first click closes the failed card, the second opens it again. Reopening starts a new
    // reading instead of showing the old failure, and with answers held back that reading stays
    // open.
    expand(kSerial);
    expand(kSerial);
    EXPECT_EQ(text(card(kSerial), "cardMessage"), "Reading the card…");
    emit printers().printerFailed(kOtherSerial, QStringLiteral("Garage is offline."));
    EXPECT_EQ(text(card(kSerial), "cardMessage"), "Reading the card…");
}

TEST_F(PrintersSectionTest, AThousandTimelapsesBuildOnlyTheRowsInSightAndAskOnlyTheirPictures) {
    secrets->holdAnswers = true; // thumbnails asked for stay asked for
    addPrinter(kSerial, QStringLiteral("Workshop"));
    expand(kSerial);
    QList<PrinterCardEntry> entries;
    // Counts down, so video_1000 is the top row and video_1 the last one; the checks after
    // scrolling rely on this.
    for (int index = 1000; index > 0; --index)
        entries.append(cardEntry(QStringLiteral("video_%1.avi").arg(index)));

    QElapsedTimer clock;
    clock.start();
    emit printers().cardListed(kSerial, entries);
    // Taken before letSettle(), so the time covers the handling of the signal and not the 400 ms
    // of waiting. Building a widget for each of the 1000 entries inside the signal would show up
    // here.
    const qint64 listed = clock.elapsed();
    letSettle();
    PrinterCardView& shownCard = card(kSerial);
    EXPECT_EQ(shownCard.entries()->count(), 1000);
    const QList<PrinterCardEntryView*> built = builtEntries(shownCard);
    // Both ends matter: too few rows would leave the view unfilled, and a number near 1000 would
    // mean that the list builds rows for entries out of sight.
    EXPECT_GT(built.size(), 5);
    EXPECT_LT(built.size(), 100);
    EXPECT_LT(listed, 100) << "milliseconds to show a listing of 1000";

    // The card's list scrolls by itself and keeps the window's other sections in reach.
    auto& scroller = part<QScrollArea>(shownCard, "cardScrollArea");
    EXPECT_LT(scroller.height(), 400);
    const auto inSight = [&scroller](PrinterCardEntryView* row) {
        // A built row may lie below the visible part of the list. It counts as in sight when some
        // of it is not clipped and its top edge is above the bottom of the viewport.
        return row->isVisible() && !row->visibleRegion().isEmpty() &&
               row->mapTo(scroller.viewport(), QPoint(0, 0)).y() < scroller.viewport()->height();
    };
    QSet<QString> sighted;
    for (PrinterCardEntryView* row : built)
        if (inSight(row)) sighted.insert(row->entry().cardName);
    EXPECT_FALSE(sighted.isEmpty());
    // The sets must be equal: a missing name would leave a visible row without a picture, an extra
    // one would fetch a thumbnail nobody sees.
    EXPECT_EQ(PrintersTestAccess::thumbnailsAsked(printers(), kSerial), sighted);

    // Scrolled to the end, the last rows ask for theirs; the middle is never asked.
    scroller.verticalScrollBar()->setValue(scroller.verticalScrollBar()->maximum());
    letSettle();
    // Holds the names asked for since the start, those of the first screenful included. The scroll
    // bar jumped straight to its maximum, so the rows around video_500 did not come into view on
    // the way.
    const QSet<QString> asked = PrintersTestAccess::thumbnailsAsked(printers(), kSerial);
    EXPECT_TRUE(asked.contains(QStringLiteral("video_1.avi")));
    EXPECT_FALSE(asked.contains(QStringLiteral("video_500.avi")));
    EXPECT_LT(builtEntries(shownCard).size(), 100);
    // Allows for two screenfuls, the first and the last, and a little over: with 6 rows in sight
    // at first, fewer than 14 names may have been asked for.
    EXPECT_LT(asked.size(), 2 * sighted.size() + 2);
}

TEST_F(PrintersSectionTest, ARowShowsItsPictureOnceLoadedAndAPlaceholderWithout) {
    secrets->holdAnswers = true;
    addPrinter(kSerial, QStringLiteral("Workshop"));
    expand(kSerial);
    emit printers().cardListed(kSerial, {cardEntry(QStringLiteral("video_2.avi")),
                                         cardEntry(QStringLiteral("video_1.avi"))});
    letSettle();
    PrinterCardView& shownCard = card(kSerial);
    PrinterCardEntryView* pictured = shownCard.entryView(QStringLiteral("video_2.avi"));
    PrinterCardEntryView* bare = shownCard.entryView(QStringLiteral("video_1.avi"));
    ASSERT_TRUE(pictured && bare);

    PrintersTestAccess::setThumbnail(printers(), kSerial, QStringLiteral("video_2.avi"),
                                     jpegOf(QColor(0xf2, 0x8c, 0x28)));
    // Empty bytes stand for a timelapse without a thumbnail; its row must keep the placeholder.
    PrintersTestAccess::setThumbnail(printers(), kSerial, QStringLiteral("video_1.avi"), {});
    ASSERT_TRUE(settle([&] { return !pictured->picture().isNull(); }));
    // The source is 160 by 120, so the row holds a picture brought to the thumbnails' size and not
    // the decoded original. One flat colour survives that unchanged, which allows an exact
    // comparison of the red value.
    EXPECT_EQ(pictured->picture().size(), PrinterThumbnails::kPixelSize);
    EXPECT_EQ(pictured->picture().pixelColor(44, 33).red(), 0xf2);
    // There is no event to wait for when nothing should happen, so this gives a picture set by
    // mistake time to arrive before the check.
    pump(100ms);
    EXPECT_TRUE(bare->picture().isNull());
}

TEST_F(PrintersSectionTest, RemoveAsksFirstNamingThePrinter) {
    addPrinter(kSerial, QStringLiteral("Workshop"));
    auto& remove = part<QToolButton>(card(kSerial), "removePrinterButton");
    EXPECT_EQ(remove.accessibleName(), "Remove Printer");

    QTest::mouseClick(&remove, Qt::LeftButton);
    // The click has returned while the question is open, so the box must not block in an event
    // loop of its own; otherwise the test would hang before reaching this line.
    QMessageBox* question = section().removalQuestion();
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isVisible());
    EXPECT_TRUE(question->text().contains("Workshop"));
    EXPECT_TRUE(question->informativeText().contains("kept"));
    QTest::mouseClick(&part<QPushButton>(*question, "cancelRemovePrinterButton"), Qt::LeftButton);
    EXPECT_EQ(printers().printers().size(), 1);

    QTest::mouseClick(&remove, Qt::LeftButton);
    // Fetched again, because the box answered with Cancel may be gone by now and the old pointer
    // must not be used.
    question = section().removalQuestion();
    ASSERT_NE(question, nullptr);
    QTest::mouseClick(&part<QPushButton>(*question, "confirmRemovePrinterButton"), Qt::LeftButton);
    EXPECT_TRUE(printers().printers().isEmpty());
    EXPECT_FALSE(section().isVisible());
}

TEST_F(PrintersSectionTest, AVideoBeingFetchedOffersCancelInsteadOfRemoveAndPlay) {
    // Declared before the section that is given it, so it is destroyed after it.
    ThumbnailCache thumbnails;
    VideosSection videos(model(), thumbnails);
    videos.resize(700, 400);
    videos.show();
    addPrinter(kSerial, QStringLiteral("Workshop"));
    const QString file = QString::fromStdString((dir / "video_1.avi").string());
    // Announcing a planned fetch puts an item for the coming video into the model, before any file
    // exists. That item is what the row shows.
    emit printers().fetchPlanned(kSerial, {{QStringLiteral("video_1.avi"), file}});
    ASSERT_EQ(model().items().size(), 1);
    // Refers into the model's own list. It is copied to done before setItems() replaces that list,
    // and from then on the id is taken from the copy.
    const RepairItem& item = model().items().front();
    ASSERT_TRUE(model().isFetching(item.id));
    auto* row = qobject_cast<RepairRowView*>(videos.rowWidget(item.id));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(shown(*row, "cancelFetchButton"));
    EXPECT_FALSE(shown(*row, "removeButton"));
    EXPECT_FALSE(shown(*row, "playButton"));

    // Cancel stops the printer's fetches where they run.
    const auto cancelled = PrintersTestAccess::occupyWorker(printers(), kSerial);
    QTest::mouseClick(&part<QPushButton>(*row, "cancelFetchButton"), Qt::LeftButton);
    // The cancel reaches the worker some time after the click, so the flag is polled instead of
    // read once.
    EXPECT_TRUE(settle([&] { return cancelled->load(); }));

    // Done with the fetch, the row is the list's own again.
    RepairItem done = item;
    // Clearing the source is what ends the fetching state of the item; the completed state and the
    // output then give the row something to play.
    done.fetchingFrom.clear();
    done.state = RepairState::completed();
    // chopped(4) cuts off ".avi", so video_1.avi gets the output video_1_fixed.mov beside it.
    done.outputURL = LocalFile(file.chopped(4) + QStringLiteral("_fixed.mov"));
    AppModelTestAccess::setItems(model(), {done});
    // Looked up again, since replacing the items may have replaced the row as well.
    row = qobject_cast<RepairRowView*>(videos.rowWidget(done.id));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(shown(*row, "cancelFetchButton"));
    EXPECT_TRUE(shown(*row, "removeButton"));
    EXPECT_TRUE(shown(*row, "playButton"));
}

// The options sheet, as the window opens it.
class PrinterOptionsSheetTest : public ModelFixture {
protected:
    template <typename T> static T& part(QWidget& parent, const char* name) {
        // Finds a part by object name and type anywhere below parent, and throws when there is
        // none, so a renamed widget ends the test with its name in the message.
        T* found = parent.findChild<T*>(QString::fromLatin1(name));
        if (!found) throw std::runtime_error(std::string("no child ") + name);
        return *found;
    }
};

TEST_F(PrinterOptionsSheetTest, ChoicesApplyAtOnceAndTheFolderFollowsThePanel) {
    HelpTopicNotifier notifier;
    MainWindow window(model(), notifier);
    window.show();
    // The sheet is opened through the model, as the options button does it; the window reacts at
    // once, so the sheet can be looked up on the next line.
    model().showPrinterOptions();
    auto* sheet = window.findChild<PrinterOptionsDialog*>(QStringLiteral("printerOptionsSheet"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    Printers& printers = model().printers();
    auto& folder = part<FittedLabel>(*sheet, "fetchFolderPath");
    auto& useDefault = part<QPushButton>(*sheet, "useDefaultFetchFolderButton");
    // fetchFolder() gives the folder in use, while options().fetchFolder is the user's choice and
    // stays empty for the default. The label shows the first; the button back to the default is
    // enabled once the second is set.
    EXPECT_EQ(folder.text(), printers.fetchFolder());
    EXPECT_FALSE(useDefault.isEnabled());
    EXPECT_EQ(part<QLabel>(*sheet, "deleteAfterFetchNote").text(),
              "Only after the video and its movie are complete and saved.");

    // A copy, so that later comparisons are with the values from the start and not with the
    // options as they change.
    const PrinterOptions defaults = printers.options();
    auto& fetchWhenFinished = part<QCheckBox>(*sheet, "fetchWhenFinishedSwitch");
    auto& deleteAfterFetch = part<QCheckBox>(*sheet, "deleteAfterFetchSwitch");
    EXPECT_EQ(fetchWhenFinished.isChecked(), defaults.fetchWhenFinished);
    EXPECT_EQ(deleteAfterFetch.isChecked(), defaults.deleteAfterFetch);
    fetchWhenFinished.click();
    deleteAfterFetch.click();
    // Checked while the sheet is still open: each switch writes its option on the click, without
    // waiting for Done.
    EXPECT_EQ(printers.options().fetchWhenFinished, !defaults.fetchWhenFinished);
    EXPECT_EQ(printers.options().deleteAfterFetch, !defaults.deleteAfterFetch);

    // Choose…: a cancelled panel changes nothing; a chosen folder is the fetches' folder.
    const QString chosen = QString::fromStdString((dir / "Fetched").string());
    // The panels take these answers in order: the first opening counts as cancelled, the second
    // returns the folder.
    dialogs->answers = {std::nullopt, QList<QUrl>{QUrl::fromLocalFile(chosen)}};
    auto& choose = part<QPushButton>(*sheet, "chooseFetchFolderButton");
    QTest::mouseClick(&choose, Qt::LeftButton);
    EXPECT_TRUE(printers.options().fetchFolder.isEmpty());
    QTest::mouseClick(&choose, Qt::LeftButton);
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_TRUE(dialogs->shown.back().canChooseDirectories);
    EXPECT_TRUE(dialogs->shown.back().canCreateDirectories);
    EXPECT_EQ(printers.options().fetchFolder, chosen);
    EXPECT_EQ(folder.text(), chosen);
    EXPECT_TRUE(useDefault.isEnabled());
    // The other choices stay as made.
    EXPECT_EQ(printers.options().deleteAfterFetch, !defaults.deleteAfterFetch);

    QTest::mouseClick(&useDefault, Qt::LeftButton);
    EXPECT_TRUE(printers.options().fetchFolder.isEmpty());
    EXPECT_EQ(folder.text(), printers.fetchFolder());
    EXPECT_FALSE(useDefault.isEnabled());

    // Options changed elsewhere show at once.
    PrinterOptions elsewhere = printers.options();
    // Puts back one option from outside the sheet. Starting from the current options keeps the
    // others as they are, and the switch must follow without being clicked.
    elsewhere.fetchWhenFinished = defaults.fetchWhenFinished;
    printers.setOptions(elsewhere);
    EXPECT_EQ(fetchWhenFinished.isChecked(), defaults.fetchWhenFinished);

    QTest::mouseClick(&part<QPushButton>(*sheet, "printerOptionsDoneButton"), Qt::LeftButton);
    EXPECT_FALSE(model().showingPrinterOptions());
    // The model's flag changes with the click, but the sheet may be destroyed later by the event
    // loop, so its disappearance is waited for. The references into the sheet must not be used
    // after this.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !window.findChild<PrinterOptionsDialog*>(QStringLiteral("printerOptionsSheet"));
    }));
}

} // namespace
} // namespace reelmend::test
