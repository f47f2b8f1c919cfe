// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform_words.h"
#include "tests/access/access_fixture.h"

#include <QSignalSpy>

namespace reelmend::test {
namespace {

using FolderAccessRequestTest = AccessFixture;

const QString kAvi = QStringLiteral("/a/Videos/Print1/clip.avi");
const QString kAviFolder = QStringLiteral("/a/Videos/Print1");
// The whole banner text, file name included, so a change to the wording or to its prefix fails the
// refusal test.
const std::string kWrongFolder = "Could not process clip.avi. Reason: Please choose the folder "
                                 "that contains this AVI, or one of its parent folders.";

TEST_F(FolderAccessRequestTest, FolderAlreadyAllowedNeedsNoPanel) {
    folderAccess->accessible.insert(kAviFolder);
    EXPECT_TRUE(model().folderPermissions().requestFolderAccess(fileURL(kAvi)));
    EXPECT_TRUE(dialogs->shown.empty());
    // Comparing whole lists proves that access was started once, on the AVI's own folder, and
    // stopped once, so no access is left open after the request.
    EXPECT_EQ(folderAccess->started, QStringList{kAviFolder});
    EXPECT_EQ(folderAccess->stopped, QStringList{kAviFolder});
    // A folder that can already be opened must not be written to the bookmarks.
    EXPECT_TRUE(model().folderPermissions().folderBookmarks().isEmpty());
}

TEST_F(FolderAccessRequestTest, PanelAsksForTheAvisFolderAndCancelChangesNothing) {
    AppModel& m = model();
    // The spy counts changes, so it would also catch a banner that was shown and taken away again,
    // which a look at the current banner would miss.
    QSignalSpy banners(&m.banners(), &Banners::bannerChanged);
    EXPECT_FALSE(m.folderPermissions().requestFolderAccess(fileURL(kAvi)));

    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(dialogs->shown.size(), 1u);
    const OpenPanelOptions& panel = dialogs->shown.front();
    EXPECT_EQ(str(panel.title), "Allow Folder Access");
    EXPECT_EQ(str(panel.message),
              "Reelmend needs access to this folder to find, create, play, and reveal repaired MOV "
              "files beside the selected AVI. This permission is remembered for future use.");
    EXPECT_EQ(str(panel.prompt), "Allow Folder");
    EXPECT_EQ(str(panel.startingDirectory), str(kAviFolder));
    EXPECT_TRUE(panel.canChooseDirectories);
    EXPECT_FALSE(panel.canCreateDirectories);
    EXPECT_FALSE(panel.canChooseFiles);
    EXPECT_FALSE(panel.allowsMultipleSelection);

    EXPECT_EQ(banners.count(), 0);
    EXPECT_TRUE(m.folderPermissions().folderBookmarks().isEmpty());
    // No token may be asked for before a folder is confirmed.
    EXPECT_EQ(folderAccess->tokensMade, 0);
}

// chosenKey is the cleaned path the bookmark must be stored under: "/c/" loses its slash,
// "/e/Other/../Videos" becomes "/e/Videos", and "/" stays as it is.
TEST_F(FolderAccessRequestTest, TheAvisFolderOrAParentIsRemembered) {
    const struct {
        QString avi;
        QString chosen;
        QString chosenKey;
    } cases[] = {
        {"/a/Videos/Print1/clip.avi", "/a/Videos/Print1", "/a/Videos/Print1"},
        {"/b/Videos/Print1/clip.avi", "/b/Videos", "/b/Videos"},
        {"/c/Print1/clip.avi", "/c/", "/c"},
        {"/d/My Prints \u00fc/clip.avi", "/", "/"},
        {"/e/Videos/clip.avi", "/e/Other/../Videos", "/e/Videos"},
    };
    // One model serves all the cases, so the bookmarks add up and the relaunch at the end has to
    // bring all of them back.
    AppModel& m = model();
    for (const auto& [avi, chosen, chosenKey] : cases) {
        SCOPED_TRACE(str(avi) + " <- " + str(chosen));
        willChoose(chosen);
        EXPECT_TRUE(m.folderPermissions().requestFolderAccess(fileURL(avi)));
        const QString aviFolder = avi.left(avi.lastIndexOf(u'/'));
        const QByteArray token = FakeFolderAccess::tokenFor(chosenKey);
        // The AVI's folder and the chosen folder both hold the chosen folder's token. For
        // "/b/Videos" these are two entries, "/b/Videos/Print1" and "/b/Videos"; in the first case
        // they are the same one.
        EXPECT_EQ(m.folderPermissions().folderBookmarks().value(aviFolder), token);
        EXPECT_EQ(m.folderPermissions().folderBookmarks().value(chosenKey), token);
        // The settings must already match the model after each grant, not only when the program
        // ends.
        EXPECT_EQ(FolderPermissions::loadFolderBookmarks(*settings),
                  m.folderPermissions().folderBookmarks());
        EXPECT_EQ(bannerText(), "");
    }
    // One panel per case, even for "/e" after "/" was granted: the fake has no folder marked
    // accessible in this test, so a remembered token alone does not spare the panel.
    EXPECT_EQ(dialogs->shown.size(), std::size(cases));

    // A copy, so the comparison does not depend on the model from before the relaunch.
    const QMap<QString, QByteArray> granted = m.folderPermissions().folderBookmarks();
    EXPECT_EQ(relaunch().folderPermissions().folderBookmarks(), granted);
}

TEST_F(FolderAccessRequestTest, AFolderThatDoesNotHoldTheAviIsRefused) {
    // "/a/Vid" and "/a/Videos/Print" are prefixes of the AVI's path as text but not folders above
    // it, so a plain prefix comparison would wrongly accept them. "Sub" lies below the AVI's
    // folder and "/b" elsewhere.
    for (const QString& chosen :
         QStringList{"/a/Vid", "/a/Videos/Print", "/a/Videos/Print1/Sub", "/b"}) {
        SCOPED_TRACE(str(chosen));
        AppModel& m = relaunch(); // each refusal is then the first error report
        willChoose(chosen);
        EXPECT_FALSE(m.folderPermissions().requestFolderAccess(fileURL(kAvi)));
        ASSERT_TRUE(m.banners().banner());
        EXPECT_EQ(m.banners().banner()->kind, BannerKind::error);
        EXPECT_EQ(bannerText(), kWrongFolder);
        EXPECT_TRUE(m.folderPermissions().folderBookmarks().isEmpty());
    }
    // The folder is turned down before a token is made for it.
    EXPECT_EQ(folderAccess->tokensMade, 0);
    EXPECT_TRUE(relaunch().folderPermissions().folderBookmarks().isEmpty());
}

TEST_F(FolderAccessRequestTest, ATokenThatCannotBeMadeIsReported) {
    // The folder is a real parent of the AVI, so the choice itself is accepted and only making the
    // token fails.
    folderAccess->refuseTokens.insert("/a/Videos");
    willChoose("/a/Videos");
    EXPECT_FALSE(model().folderPermissions().requestFolderAccess(fileURL(kAvi)));
    EXPECT_EQ(bannerText(), "Could not process clip.avi. Reason: " +
                            std::string(platform_words::folderAccessNotSaved));
    EXPECT_TRUE(model().folderPermissions().folderBookmarks().isEmpty());
    // The relaunched model shows that nothing reached the settings either.
    EXPECT_TRUE(relaunch().folderPermissions().folderBookmarks().isEmpty());
}

TEST_F(FolderAccessRequestTest, AGrantCoversItsFolderButNotASiblingOfIt) {
    AppModel& m = model();
    willChoose("/a");
    ASSERT_TRUE(m.folderPermissions().requestFolderAccess(fileURL(kAvi)));
    folderAccess->accessible.insert("/a"); // the remembered folder can now be opened

    EXPECT_TRUE(m.folderPermissions().requestFolderAccess(fileURL(kAviFolder + "/second.avi")));
    EXPECT_EQ(dialogs->shown.size(), 1u);
    // The request went through the granted parent rather than the AVI's own folder, and the first
    // request started no access at all.
    EXPECT_EQ(folderAccess->started, QStringList{"/a"});

    // Only the chosen folder and the AVI's own folder were remembered.
    willCancel();
    // "/a" is remembered and can be opened by now, yet an AVI in another folder below it still
    // brings up the panel.
    EXPECT_FALSE(m.folderPermissions().requestFolderAccess(fileURL("/a/Other/third.avi")));
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(str(dialogs->shown.back().startingDirectory), "/a/Other");
}

TEST_F(FolderAccessRequestTest, WithoutDialogsNothingIsAsked) {
    Services services;
    services.scheduler = scheduler;
    services.folderAccess = folderAccess;
    // Built by hand from services whose dialogs are left unset. Both requests must then return
    // false instead of using the missing dialogs.
    AppModel m(*settings, services);
    EXPECT_FALSE(m.folderPermissions().requestFolderAccess(fileURL(kAvi)));
    EXPECT_FALSE(m.chooseOutputFolder());
    EXPECT_FALSE(m.folderPermissions().outputFolder());
}

} // namespace
} // namespace reelmend::test
