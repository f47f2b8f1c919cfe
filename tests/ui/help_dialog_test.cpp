// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform_words.h"
#include "ui/help_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace reelmend::test {
namespace {

// Opens the help dialog for real and checks its texts, scrolling, search and closing. Scroll
// checks measure where a section's top edge lies in the visible part of the page. Scrolling to a
// topic happens some time after the request, so those checks wait with a limit of five seconds,
// while the return to the top without a topic is checked at once. The test supplies this address
// itself, so the link check shows that the dialog uses the one it is given.
const QUrl kVLC(QStringLiteral("https://example.org/vlc/download-macosx.html"));

class HelpDialogTest : public ::testing::Test {
protected:
    // Without a topic the page stays at its top. The dialog is shown here because layout,
    // scrolling and isVisible() mean little before that.
    HelpDialog& open(std::optional<HelpTopic> topic) {
        dialog = std::make_unique<HelpDialog>(topic, kVLC);
        dialog->show();
        return *dialog;
    }
    QScrollBar* bar() const {
        return dialog->findChild<QScrollArea*>("helpPage")->verticalScrollBar();
    }
    QWidget* viewport() const { return dialog->findChild<QScrollArea*>("helpPage")->viewport(); }
    // Where a section's top edge is in the visible part of the page.
    int topOf(HelpTopic topic) const {
        // 0 means the section starts exactly at the top of the view, a positive value that it
        // starts further down, and a negative one that its start is scrolled out above.
        return dialog->section(topic)->mapTo(viewport(), QPoint()).y();
    }
    // Searches below the parent at any depth and gives an empty list when no label has the name,
    // so callers can also check that a text is absent.
    static QStringList texts(const QWidget* parent, const char* name) {
        QStringList found;
        for (const QLabel* label : parent->findChildren<QLabel*>(QString::fromLatin1(name)))
            found.append(label->text());
        return found;
    }

    std::unique_ptr<HelpDialog> dialog;
};

TEST_F(HelpDialogTest, ShowsEverySectionInOrderWithItsTexts) {
    open(std::nullopt);
    EXPECT_EQ(dialog->size(), QSize(620, 650));
    const struct {
        const char* name;
        const char* title;
    } expected[] = {
        {"helpSection_howToUse", "How to use the app"},
        {"helpSection_savedFiles", "Where repaired files are saved"},
        {"helpSection_sameAVI", "Dropping the same AVI again"},
        {"helpSection_playlists", "Using playlists"},
        {"helpSection_highlighting", "Selection and playlist highlighting"},
        {"helpSection_incompatible", "Incompatible-video messages"},
        {"helpSection_automaticOptions", "Automatic options"},
        {"helpSection_compatibleFiles", "Files this app is designed to fix"},
        {"helpSection_vlc", "VLC media player"},
        {"helpSection_updates", "Keeping Reelmend up to date"},
        {"helpSection_repair", "What the repair does"},
        {"helpSection_limitations", "Important limitations"},
        {"helpSection_share", "Sharing a print"},
        {"helpSection_fetching", "Fetching from a printer"},
    };
    // Fails when a topic is added without a line in the table, which the loop below could not
    // notice.
    ASSERT_EQ(std::size(expected), allHelpTopics().size());
    // Below any position on the page, so a first section at 0 still passes the strict comparison.
    int previousTop = -1;
    for (const auto& section : expected) {
        SCOPED_TRACE(section.name);
        const auto* widget = dialog->findChild<QWidget*>(QString::fromLatin1(section.name));
        ASSERT_TRUE(widget);
        EXPECT_EQ(texts(widget, "helpHeading"), QStringList{section.title});
        // The sections share one page, so growing positions mean that they stand in the table's
        // order.
        EXPECT_GT(widget->y(), previousTop);
        previousTop = widget->y();
    }

    EXPECT_EQ(texts(dialog->section(HelpTopic::howToUse), "helpBody"),
              QStringList{"Drag one or more AVI files into the large drop area, or click Choose "
                          "AVI Files. With Auto convert enabled, repair begins immediately. "
                          "Otherwise, click Start Repair."});
    // value(0) gives an empty text if the label is missing, so the count fails as 0 instead of
    // reading past the list.
    EXPECT_EQ(texts(dialog->section(HelpTopic::playlists), "helpBody").value(0).count(u'’'), 2);
    const QWidget* options = dialog->section(HelpTopic::automaticOptions);
    // Two of the three descriptions differ by platform and are taken from platform_words, so that
    // the test holds on each of them.
    EXPECT_EQ(
        texts(options, "helpOption"),
        (QStringList{"<b>Auto convert:</b> Starts repairing as soon as a compatible AVI file is "
                     "added.",
                     "<b>Reveal when finished:</b> " +
                         platform_words::text(platform_words::revealOption),
                     "<b>Auto play:</b> " + platform_words::text(platform_words::autoPlayOption)}));
    EXPECT_EQ(texts(options, "helpNote"),
              QStringList{"All three options are enabled on first launch. Any changes you make "
                          "are remembered the next time the app opens."});
    // This section describes its options one by one and has no ordinary body text.
    EXPECT_TRUE(texts(options, "helpBody").isEmpty());

    const auto* link = dialog->section(HelpTopic::vlc)->findChild<QLabel*>("vlcLink");
    ASSERT_TRUE(link);
    // The address is read from a property, so the check does not depend on how the link's markup
    // is written.
    EXPECT_EQ(link->property("url").toUrl(), kVLC);
    EXPECT_TRUE(link->text().contains(QStringLiteral(">%1</a>").arg(platform_words::vlcLink)));
    EXPECT_EQ(bar()->value(), 0);
}

TEST_F(HelpDialogTest, OpenedOnATopicScrollsItToTheTopAfterAMoment) {
    open(HelpTopic::vlc);
    // Right after opening, the page is still at its top; the scroll follows once the event loop
    // runs in the wait below.
    EXPECT_EQ(bar()->value(), 0); // not yet
    EXPECT_TRUE(QTest::qWaitFor([this] { return topOf(HelpTopic::vlc) == 0; }, 5000));
}

TEST_F(HelpDialogTest, TheLastTopicScrollsAsFarAsThePageGoes) {
    const HelpTopic last = allHelpTopics().back();
    open(last);
    // Asks for a maximum above 0 first: before the page is laid out, value and maximum are both 0
    // and the comparison would pass at once.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return bar()->maximum() > 0 && bar()->value() == bar()->maximum(); }, 5000));
    // Too little page follows the last topic to bring it to the top, so it stops lower down.
    EXPECT_GT(topOf(last), 0);
    const auto* notice = dialog->findChild<QLabel*>("helpTrademarkNotice");
    // Maps the notice's bottom edge into the view: the end of the page can be read in full.
    EXPECT_LE(notice->mapTo(viewport(), QPoint(0, notice->height())).y(), viewport()->height());
}

TEST_F(HelpDialogTest, ShowTopicRetargetsTheOpenDialog) {
    open(HelpTopic::vlc);
    ASSERT_TRUE(QTest::qWaitFor([this] { return topOf(HelpTopic::vlc) == 0; }, 5000));
    // This section stands above the VLC one, so the page has to scroll back up.
    dialog->showTopic(HelpTopic::sameAVI);
    EXPECT_TRUE(QTest::qWaitFor([this] { return topOf(HelpTopic::sameAVI) == 0; }, 5000));
    dialog->showTopic(std::nullopt);
    // Checked without waiting: clearing the topic returns to the top within the call.
    EXPECT_EQ(bar()->value(), 0);
}

TEST_F(HelpDialogTest, ReturnInTheSearchGoesToTheFirstResultAndOtherwiseCloses) {
    open(std::nullopt);
    auto* search = dialog->findChild<QLineEdit*>("helpSheetSearch");
    ASSERT_TRUE(search);
    // Two words that need not stand side by side; the first section found is the one about saved
    // files.
    QTest::keyClicks(search, "mov folder");
    QTest::keyClick(search, Qt::Key_Return);
    // With text in the search, Return must not reach the dialog's default action, which would
    // close it.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return topOf(HelpTopic::savedFiles) == 0; }, 5000));

    // With the search empty again, the same key closes the dialog as accepted.
    search->clear();
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(HelpDialogTest, SearchThatFindsNothingSaysSoUntilItFindsAgain) {
    open(std::nullopt);
    auto* search = dialog->findChild<QLineEdit*>("helpSheetSearch");
    auto* noMatch = dialog->findChild<QLabel*>("helpNoMatch");
    ASSERT_TRUE(search && noMatch);
    EXPECT_FALSE(noMatch->isVisible());
    // The blanks around the word are left out of the message below, which quotes just “zebra”.
    QTest::keyClicks(search, "  zebra ");
    EXPECT_TRUE(noMatch->isVisible());
    EXPECT_EQ(noMatch->text(), "No help topics match “zebra”.");

    search->clear();
    // Clearing the search takes the message away at once, even before something else is found.
    EXPECT_FALSE(noMatch->isVisible());
    QTest::keyClicks(search, "vlc");
    EXPECT_FALSE(noMatch->isVisible());
}

TEST_F(HelpDialogTest, TitleLeavesTheApplicationsNameToTheDesktop) {
    // The desktop appends the application's name ("Help — Quillbrook Reelmend"), so the title
    // itself does not name it again.
    open(std::nullopt);
    // An empty title would pass the next check without proving anything.
    EXPECT_FALSE(dialog->windowTitle().isEmpty());
    EXPECT_FALSE(dialog->windowTitle().contains("Reelmend"));
}

TEST_F(HelpDialogTest, DoneCloses) {
    open(std::nullopt);
    QTest::mouseClick(dialog->findChild<QPushButton*>("doneButton"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    // Done gives the same result as Return in an empty search.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

} // namespace
} // namespace reelmend::test
