// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/writable_folder_check.h"
#include "tests/support/model_fixture.h"

namespace reelmend::test {
namespace {

using WritableFolderCheckTest = ModelFixture;

// Each folder is asked once, and the unwritable ones are named in the order first met.
TEST_F(WritableFolderCheckTest, EachFolderIsAskedOnceAndTheUnwritableOnesAreKeptInOrder) {
    folderAccess->accessible.insert("/prints");
    WritableFolderCheck check(model().folderPermissions());
    const struct {
        const char* avi;
        bool writable;
    } cases[] = {
        {"/card/b/one.avi", false},  {"/prints/two.avi", true},  {"/card/a/three.avi", false},
        {"/card/b/four.avi", false}, {"/prints/five.avi", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.avi);
        EXPECT_EQ(check.canWriteBeside(LocalFile(QString::fromLatin1(c.avi))), c.writable);
    }
    EXPECT_EQ(check.unwritableFolders(),
              (QList<LocalFile>{LocalFile("/card/b"), LocalFile("/card/a")}));
    EXPECT_EQ(folderAccess->started, QStringList{"/prints"});
    EXPECT_TRUE(folderAccess->balanced());

    // Each answer is kept for the check's life (so an unwritable folder was asked once too); a
    // folder made writable since is seen by the next check.
    folderAccess->accessible.insert("/card/b");
    EXPECT_FALSE(check.canWriteBeside(LocalFile("/card/b/six.avi")));
    EXPECT_TRUE(WritableFolderCheck(model().folderPermissions())
                    .canWriteBeside(LocalFile("/card/b/six.avi")));
}

} // namespace
} // namespace reelmend::test
