// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop_folder_access.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;

// Checks that DesktopFolderAccess turns the path of a folder or a file into a token, and a token
// back into a path with a staleness flag. Each test gets its own temporary folder, in which the
// fixture makes one folder before the body runs. The token tests change the disk or the token's
// bytes between makeToken and resolveToken and tell three outcomes apart: resolved and current,
// resolved but stale, and no result. The last two tests ask startAccess about real paths, where
// the answer depends on what is there and on which user the process runs as.
LocalFile pathOf(const fs::path& path) {
    return LocalFile(path);
}

class DesktopFolderAccessTest : public ::testing::Test {
protected:
    // Must stay above folder and folderPath: members are built in the order of their declaration,
    // and both of those start from dir.
    TempDir dir;
    DesktopFolderAccess access;
    // A space and non-ASCII letters, so the path must survive the token's encoding.
    const fs::path folder = dir / "My Prints \xC3\xBC";
    const LocalFile folderPath = pathOf(folder);

    void SetUp() override { fs::create_directory(folder); }
};

TEST_F(DesktopFolderAccessTest, TokenResolvesToItsFolder) {
    const std::optional<QByteArray> token = access.makeToken(folderPath);
    // ASSERT and not EXPECT, because the next line dereferences the optional, which is undefined
    // when it is empty.
    ASSERT_TRUE(token);
    const auto resolved = access.resolveToken(*token);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->path.path().toStdString(), folderPath.path().toStdString());
    EXPECT_FALSE(resolved->isStale);
}

TEST_F(DesktopFolderAccessTest, MovieFilesHaveTokensOfTheirOwnKind) {
    const fs::path movie = dir / "clip_fixed.mov";
    writeFile(movie, bytesOf("moov"));
    const std::optional<QByteArray> token = access.makeToken(pathOf(movie));
    ASSERT_TRUE(token);
    const auto resolved = access.resolveToken(*token);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->path, pathOf(movie));
    EXPECT_FALSE(resolved->isStale);

    fs::remove(movie);
    fs::create_directory(movie); // a folder in the file's place is not the movie
    // The path exists again, but as the other kind, so there is no result at all; a folder
    // replaced by another folder would still resolve, as stale.
    EXPECT_FALSE(access.resolveToken(*token));
    EXPECT_FALSE(access.makeToken(pathOf(dir / "missing")));
}

TEST_F(DesktopFolderAccessTest, TokenFailsOnceNoFolderIsAtThePath) {
    const std::optional<QByteArray> token = access.makeToken(folderPath);
    ASSERT_TRUE(token);
    // Removes only an empty folder and throws on a full one, so this test must not put anything in
    // it first.
    fs::remove(folder);
    EXPECT_FALSE(access.resolveToken(*token));
    writeFile(folder, bytesOf("a file now"));
    EXPECT_FALSE(access.resolveToken(*token));
}

TEST_F(DesktopFolderAccessTest, AnotherFolderAtThePathMakesTheTokenStale) {
    const std::optional<QByteArray> old = access.makeToken(folderPath);
    ASSERT_TRUE(old);
    // Moved away rather than removed: the old folder keeps its inode, so the new one cannot
    // be given the same number.
    fs::rename(folder, dir / "moved");
    fs::create_directory(folder);

    // A stale token still gives the path, so a caller can make a fresh token from the result, as
    // done below.
    const auto resolved = access.resolveToken(*old);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->path.path().toStdString(), folderPath.path().toStdString());
    EXPECT_TRUE(resolved->isStale);

    const std::optional<QByteArray> fresh = access.makeToken(resolved->path);
    ASSERT_TRUE(fresh);
    // The path is the same in both, so a token has to depend on which folder is there and not only
    // on the path's text.
    EXPECT_NE(*fresh, *old);
    const auto again = access.resolveToken(*fresh);
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->isStale);
}

TEST_F(DesktopFolderAccessTest, MalformedTokensDoNotResolve) {
    // value() throws when no token was made, which fails the test here instead of feeding empty
    // variants to the cases below.
    const QByteArray good = access.makeToken(folderPath).value();
    QByteArray otherMagic = good;
    // Each variant changes one thing in a good token, so a refusal can be put down to that change.
    otherMagic[0] = 'X';
    QByteArray otherVersion = good;
    // Works as a case only while a good token has another value in this byte; if it were 2
    // already, the variant would equal the good token and resolve.
    otherVersion[4] = 2;
    const struct {
        const char* name;
        QByteArray token;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray("not a token at all")},
        {"cut short", good.left(good.size() - 1)},
        {"trailing bytes", good + "x"},
        {"other magic", otherMagic},
        {"other version", otherVersion},
    };
    for (const auto& [name, token] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(access.resolveToken(token));
    }
}

TEST_F(DesktopFolderAccessTest, AccessStartsWhereTheProcessMayWork) {
    writeFile(folder / "clip.avi", bytesOf("RIFF"));
    EXPECT_TRUE(access.startAccess(folderPath));
    EXPECT_TRUE(access.startAccess(pathOf(folder / "clip.avi")));
    EXPECT_FALSE(access.startAccess(pathOf(dir / "missing")));
    access.stopAccess(folderPath);
    access.stopAccess(pathOf(folder / "clip.avi"));
}

// What the process may do in a folder is what the file system lets this user do: a card's
// read-only folder (0555) is refused to anyone but root, a folder open to all is not. As root,
// the check runs in a child that has become the unprivileged user "nobody".
TEST_F(DesktopFolderAccessTest, AReadOnlyFolderIsRefusedToAnOrdinaryUser) {
    const fs::path card = dir / "card";
    const fs::path shared = dir / "shared";
    fs::create_directory(card);
    fs::create_directory(shared);
    // The temporary folder becomes 0755, since the unprivileged child has to pass through it;
    // otherwise shared would be refused because of its parent.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    fs::permissions(card, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read |
                              fs::perms::others_exec); // 0555
    // Set after the folder is made, because the umask takes bits away from a new folder's mode but
    // not from an explicit change.
    fs::permissions(shared, fs::perms::all);           // 0777
    const LocalFile cardPath = pathOf(card);
    const LocalFile sharedPath = pathOf(shared);

    // An ordinary user is already bound by the permission bits, so the check can run in this
    // process without a child.
    if (::geteuid() != 0) {
        EXPECT_FALSE(access.startAccess(cardPath));
        EXPECT_TRUE(access.startAccess(sharedPath));
        access.stopAccess(sharedPath);
        return;
    }
    const struct passwd* nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once setuid has given up root, the process may no longer change
        // its group.
        if (::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(4);
        // Each wrong answer has its own bit, so 0 means both were right and 3 means both were
        // wrong. Leaving by _exit skips destructors and exit handlers, so the child does not tear
        // down its copy of the test program.
        const int result =
            (access.startAccess(cardPath) ? 1 : 0) | (access.startAccess(sharedPath) ? 0 : 2);
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only after a normal exit; a child ended by a signal stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the read-only folder was allowed, 2: the shared "
                                         "folder was refused, 4: could not become nobody";
}

} // namespace
} // namespace reelmend::test
