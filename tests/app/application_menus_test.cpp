// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application_menus.h"
#include "help/help_search.h"
#include "tests/support/model_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QSignalSpy>

namespace reelmend::test {
namespace {

class ApplicationMenusTest : public ModelFixture {
protected:
    ApplicationMenusTest() { installApplicationMenus(window, model(), notifier); }
    QAction* action(const char* name) {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    }

    QMainWindow window;
    HelpTopicNotifier notifier;
};

TEST_F(ApplicationMenusTest, CommandsReachTheModel) {
    EXPECT_EQ(action("addFilesAction")->text(), "Add AVI Files…");
    EXPECT_EQ(action("addFilesAction")->shortcut(), QKeySequence(QKeySequence::Open));
    action("addFilesAction")->trigger();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].title, "Choose compatible AVI timelapse videos");
    EXPECT_EQ(action("addFolderAction")->text(), "Add Folder…");
    EXPECT_EQ(action("addFolderAction")->shortcut(), QKeySequence("Ctrl+Shift+O"));
    action("addFolderAction")->trigger();
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_TRUE(dialogs->shown[1].canChooseDirectories);
    EXPECT_EQ(action("addPrinterAction")->text(), "Add Printer…");
    action("addPrinterAction")->trigger();
    EXPECT_TRUE(model().showingAddPrinter());
    // Sharing needs a selected row with a movie.
    EXPECT_EQ(action("shareVideoAction")->text(), "Share Video…");
    EXPECT_FALSE(action("shareVideoAction")->isEnabled());

    model().showHelpTopic(HelpTopic::vlc);
    model().setShowingHelp(false);
    model().banners().showBanner(BannerKind::success, "stays", 30);
    action("helpAction")->trigger();
    EXPECT_FALSE(model().helpTopic());
    EXPECT_TRUE(model().showingHelp());
    EXPECT_TRUE(model().banners().banner()); // menu commands leave the banner alone
    EXPECT_TRUE(action("helpAction")->shortcuts().contains(QKeySequence(Qt::Key_F1)));

    action("aboutAction")->trigger();
    EXPECT_TRUE(model().showingAbout());
    EXPECT_EQ(action("aboutAction")->text(), "About Quillbrook Reelmend");
    EXPECT_EQ(action("checkForUpdatesAction")->text(), "Check for Updates…");
}

TEST_F(ApplicationMenusTest, ShareVideoFollowsTheSelectedRow) {
    RepairItem repaired = itemFor("/v/a.avi", RepairState::completed());
    repaired.outputURL = LocalFile("/v/a_fixed.mov");
    const RepairItem queued = itemFor("/v/b.avi");
    AppModelTestAccess::setItems(model(), {repaired, queued});
    QAction* share = action("shareVideoAction");
    AppModelTestAccess::setSelectedItemID(model(), repaired.id);
    EXPECT_TRUE(share->isEnabled());
    AppModelTestAccess::setSelectedItemID(model(), queued.id);
    EXPECT_FALSE(share->isEnabled());
    model().videos().markCompleted(queued.id, LocalFile("/v/b_fixed.mov"), 10, 1.0);
    EXPECT_TRUE(share->isEnabled());

    share->trigger();
    EXPECT_TRUE(model().showingShare());
    EXPECT_EQ(model().shareSource(), LocalFile("/v/b_fixed.mov"));
}

TEST_F(ApplicationMenusTest, HelpSearchListsTopicsAndOpensThePickedOne) {
    auto* field = window.findChild<QLineEdit*>("helpSearchField");
    auto* results = window.findChild<QListWidget*>("helpSearchResults");
    ASSERT_TRUE(field && results);
    field->setText("vlc");
    ASSERT_EQ(results->count(), 2);
    EXPECT_EQ(results->item(0)->text(), "Using playlists");
    EXPECT_EQ(results->item(1)->text(), "VLC media player");

    QSignalSpy picked(&notifier, &HelpTopicNotifier::showHelpTopicRequested);
    emit results->itemActivated(results->item(1));
    ASSERT_TRUE(picked.wait(1000));
    EXPECT_EQ(picked.first().first().toString(), "vlc");
    EXPECT_TRUE(field->text().isEmpty());
}

} // namespace
} // namespace reelmend::test
