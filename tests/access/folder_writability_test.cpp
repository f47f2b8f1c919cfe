// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/folder_bookmarks_codec.h"
#include "platform/preference_keys.h"
#include "tests/access/access_fixture.h"

namespace reelmend::test {
namespace {

using FolderWritabilityTest = AccessFixture;

TEST_F(FolderWritabilityTest, AFolderIsCheckedWithoutAskingAnything) {
    folderAccess->accessible.insert("/a/Prints");
    FolderPermissions& permissions = model().folderPermissions();
    EXPECT_TRUE(permissions.canWriteIn(localFile("/a/Prints")));
    EXPECT_FALSE(permissions.canWriteIn(localFile("/a/Card")));
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_EQ(folderAccess->started, QStringList{"/a/Prints"});
    EXPECT_EQ(folderAccess->stopped, QStringList{"/a/Prints"});
}

TEST_F(FolderWritabilityTest, ARememberedFolderIsCheckedWhereItIsNow) {
    // A remembered output folder that moved: its token names where it is now.
    folderAccess->accessible.insert("/a/Moved");
    settings->setValue(preference_keys::folderBookmarks,
                       encodeFolderBookmarks({{"/a/Old", FakeFolderAccess::tokenFor("/a/Moved")}}));
    EXPECT_TRUE(relaunch().folderPermissions().canWriteIn(localFile("/a/Old")));
    EXPECT_EQ(folderAccess->started, QStringList{"/a/Moved"});
}

} // namespace
} // namespace reelmend::test
