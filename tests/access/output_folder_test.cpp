// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/access/access_fixture.h"

#include <QSignalSpy>

namespace reelmend::test {
namespace {

class OutputFolderTest : public AccessFixture {
protected:
    void chooseOutput(const QString& path) {
        willChoose(path);
        ASSERT_TRUE(model().chooseOutputFolder());
    }
    void setItems(const QStringList& avis) {
        QList<RepairItem> items;
        for (const QString& avi : avis) items.append(itemFor(avi));
        AppModelTestAccess::setItems(model(), items);
    }
};

TEST_F(OutputFolderTest, ChosenFolderIsUsedAsReturnedAndRemembered) {
    AppModel& m = model();
    EXPECT_EQ(str(m.folderPermissions().outputFolderDescription()),
              "Beside each original AVI file (default)");
    QSignalSpy changes(&m.folderPermissions(), &FolderPermissions::outputFolderChanged);

    willCancel();
    EXPECT_FALSE(m.chooseOutputFolder());
    ASSERT_EQ(dialogs->shown.size(), 1u);
    const OpenPanelOptions& panel = dialogs->shown.front();
    EXPECT_EQ(str(panel.title), "Choose where repaired MOV files will be saved");
    EXPECT_EQ(str(panel.prompt), "Choose Folder");
    EXPECT_FALSE(panel.startingDirectory);
    EXPECT_TRUE(panel.canChooseDirectories);
    EXPECT_TRUE(panel.canCreateDirectories);
    EXPECT_FALSE(panel.canChooseFiles);
    EXPECT_FALSE(panel.allowsMultipleSelection);
    EXPECT_FALSE(m.folderPermissions().outputFolder());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(m.folderPermissions().folderBookmarks().isEmpty());

    const LocalFile chosen("/out/My Movies");
    dialogs->answers.push_back(QList<QUrl>{QUrl::fromLocalFile("/out/My Movies/")});
    EXPECT_TRUE(m.chooseOutputFolder());
    EXPECT_EQ(m.folderPermissions().outputFolder(), chosen);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(str(m.folderPermissions().outputFolderDescription()),
              "Custom folder: /out/My Movies");
    EXPECT_TRUE(relaunch().folderPermissions().folderBookmarks().contains("/out/My Movies"));

    // Once a folder is set, the panel opens there.
    AppModel& again = model();
    chooseOutput("/out/My Movies/");
    willCancel();
    EXPECT_FALSE(again.chooseOutputFolder());
    EXPECT_EQ(dialogs->shown.back().startingDirectory, chosen.url());
    EXPECT_EQ(again.folderPermissions().outputFolder(), chosen);
}

TEST_F(OutputFolderTest, FolderIsUsedEvenWithoutAToken) {
    folderAccess->refuseTokens.insert("/out");
    chooseOutput("/out");
    EXPECT_EQ(str(model().folderPermissions().outputFolder()), "/out");
    EXPECT_TRUE(model().folderPermissions().folderBookmarks().isEmpty());
    EXPECT_FALSE(model().banners().banner());
}

TEST_F(OutputFolderTest, OriginalFoldersAreCheckedOnceEachAndAnUnwritableOneIsExplained) {
    chooseOutput("/out");
    setItems({"/a/one.avi", "/b/two.avi", "/a/three.avi"});
    folderAccess->accessible.insert("/a");
    model().useOriginalFolders();
    // The movies of two.avi could not go beside it: the output folder stays, and says why.
    EXPECT_EQ(str(model().folderPermissions().outputFolder()), "/out");
    EXPECT_EQ(folderAccess->started, QStringList{"/a"});
    EXPECT_EQ(dialogs->shown.size(), 1u); // only the output folder panel
    ASSERT_TRUE(model().banners().banner());
    EXPECT_EQ(model().banners().banner()->kind, BannerKind::error);
    EXPECT_EQ(bannerText(), "Could not process b. Reason: Reelmend cannot write in this folder, "
                            "so the repaired MOV files cannot be saved beside the AVIs. Choose "
                            "another folder for them.");

    folderAccess->accessible.insert("/b");
    model().useOriginalFolders();
    EXPECT_FALSE(model().folderPermissions().outputFolder());
}

TEST_F(OutputFolderTest, OriginalFoldersWaitForTheRunToEnd) {
    chooseOutput("/out");
    setItems({"/a/one.avi"});
    AppModelTestAccess::setProcessing(model(), true);
    willChoose("/a");
    model().useOriginalFolders();
    EXPECT_EQ(str(model().folderPermissions().outputFolder()), "/out");
    EXPECT_EQ(dialogs->shown.size(), 1u);
}

TEST_F(OutputFolderTest, OriginalFoldersWithNoVideosOrOpenFoldersAskNothing) {
    chooseOutput("/out");
    model().useOriginalFolders();
    EXPECT_FALSE(model().folderPermissions().outputFolder());

    chooseOutput("/out");
    setItems({"/a/one.avi", "/a/two.avi"});
    folderAccess->accessible.insert("/a");
    model().useOriginalFolders();
    EXPECT_FALSE(model().folderPermissions().outputFolder());
    EXPECT_EQ(dialogs->shown.size(), 2u); // only the two output folder panels
    EXPECT_EQ(folderAccess->started, QStringList{"/a"});
}

} // namespace
} // namespace reelmend::test
