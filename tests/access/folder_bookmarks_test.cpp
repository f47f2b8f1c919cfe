// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/folder_bookmarks_codec.h"
#include "platform/desktop_folder_access.h"
#include "platform/preference_keys.h"
#include "tests/access/access_fixture.h"

#include <QFile>
#include <stdexcept>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;

const QString kStoreKey = QLatin1String(preference_keys::folderBookmarks);

class FolderBookmarksTest : public AccessFixture {
protected:
    // Puts permissions in the store and starts the model on it.
    AppModel& launchWith(const QMap<QString, QByteArray>& bookmarks) {
        settings->setValue(kStoreKey, encodeFolderBookmarks(bookmarks));
        return relaunch();
    }
};

TEST_F(FolderBookmarksTest, ATokenThatNoLongerResolvesIsForgotten) {
    const QByteArray gone = FakeFolderAccess::tokenFor("/a");
    AppModel& m = launchWith({{"/a", gone}, {"/b", FakeFolderAccess::tokenFor("/b")}});
    folderAccess->unresolvable.insert(gone);

    EXPECT_FALSE(m.folderPermissions().bookmarkedFolderURL(localFile("/a")));
    EXPECT_FALSE(m.folderPermissions().folderBookmarks().contains("/a"));
    const QMap<QString, QByteArray> kept = relaunch().folderPermissions().folderBookmarks();
    EXPECT_FALSE(kept.contains("/a"));
    EXPECT_TRUE(kept.contains("/b"));
}

TEST_F(FolderBookmarksTest, StaleTokenIsKeptWhenNoNewOneCanBeMade) {
    const QByteArray old = FakeFolderAccess::tokenFor("/a/Moved");
    AppModel& m = launchWith({{"/a/Videos", old}});
    folderAccess->stale.insert(old);
    folderAccess->refuseTokens.insert("/a/Moved");

    EXPECT_EQ(str(m.folderPermissions().bookmarkedFolderURL(localFile("/a/Videos"))), "/a/Moved");
    EXPECT_EQ(m.folderPermissions().folderBookmarks().value("/a/Videos"), old);
    EXPECT_EQ(relaunch().folderPermissions().folderBookmarks().value("/a/Videos"), old);
}

// With real folders, where a refreshed token differs from the stale one.
TEST_F(FolderBookmarksTest, StaleTokenIsReplacedByAFreshOne) {
    const fs::path folder = dir / "Prints";
    fs::create_directory(folder);
    const QString path = QFile::decodeName(QByteArray::fromStdString(folder.string()));
    auto realAccess = std::make_shared<DesktopFolderAccess>();
    const QByteArray old = realAccess->makeToken(LocalFile(path)).value();
    settings->setValue(kStoreKey, encodeFolderBookmarks({{path, old}}));
    fs::rename(folder, dir / "moved");
    fs::create_directory(folder);

    {
        Services services;
        services.scheduler = scheduler;
        services.folderAccess = realAccess;
        AppModel m(*settings, services);
        EXPECT_EQ(str(m.folderPermissions().bookmarkedFolderURL(localFile(path))), str(path));
        const QByteArray fresh = m.folderPermissions().folderBookmarks().value(path);
        EXPECT_NE(fresh, old);
        const auto resolved = realAccess->resolveToken(fresh);
        ASSERT_TRUE(resolved);
        EXPECT_FALSE(resolved->isStale);
    }
    const QByteArray stored = FolderPermissions::loadFolderBookmarks(*settings).value(path);
    EXPECT_NE(stored, old);
    EXPECT_FALSE(realAccess->resolveToken(stored).value().isStale);
}

TEST_F(FolderBookmarksTest, BeginFolderAccessFallsBackToTheFolderItself) {
    const struct {
        const char* name;
        QStringList accessible;
        bool bookmarkResolves;
        std::string expected; // where access was started
    } cases[] = {
        {"remembered folder opens", {"/a", "/a/Videos"}, true, "/a"},
        {"remembered folder refuses", {"/a/Videos"}, true, "/a/Videos"},
        {"remembered folder gone", {"/a", "/a/Videos"}, false, "/a/Videos"},
        {"nothing opens", {}, true, "(none)"},
    };
    for (const auto& [name, accessible, bookmarkResolves, expected] : cases) {
        SCOPED_TRACE(name);
        AppModel& m = launchWith({{"/a/Videos", FakeFolderAccess::tokenFor("/a")}});
        folderAccess->accessible = QSet<QString>(accessible.begin(), accessible.end());
        folderAccess->unresolvable.clear();
        if (!bookmarkResolves) folderAccess->unresolvable.insert(FakeFolderAccess::tokenFor("/a"));
        folderAccess->started.clear();
        folderAccess->stopped.clear();

        const std::optional<LocalFile> access =
            m.folderPermissions().beginFolderAccess(localFile("/a/Videos"));
        EXPECT_EQ(str(access), expected);
        if (access) {
            EXPECT_EQ(folderAccess->started, QStringList{QString::fromStdString(expected)});
            m.folderPermissions().stopFolderAccess(*access);
        } else {
            EXPECT_TRUE(folderAccess->started.isEmpty());
        }
        EXPECT_TRUE(folderAccess->balanced());
    }
}

TEST_F(FolderBookmarksTest, WithFolderAccessHoldsAccessForTheBodyOnly) {
    folderAccess->accessible.insert("/a");
    AppModel& m = model();
    const int result = m.folderPermissions().withFolderAccess(localFile("/a"), [&] {
        EXPECT_EQ(folderAccess->started, QStringList{"/a"});
        EXPECT_TRUE(folderAccess->stopped.isEmpty());
        return 42;
    });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(folderAccess->stopped, QStringList{"/a"});

    EXPECT_THROW(m.folderPermissions().withFolderAccess(
                     localFile("/a"), []() -> int { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(folderAccess->stopped.size(), 2);

    // A folder that cannot be opened still runs the body, and nothing is stopped.
    bool ran = false;
    m.folderPermissions().withFolderAccess(localFile("/closed"), [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(folderAccess->stopped.size(), 2);
}

TEST_F(FolderBookmarksTest, UnreadableStoreReadsAsNoPermissions) {
    const struct {
        const char* name;
        QVariant stored;
    } cases[] = {
        {"binary garbage", QByteArray("\x00\xff\x13garbage", 10)},
        {"JSON array", QByteArray(R"(["/a"])")},
        {"JSON string", QByteArray(R"("/a")")},
        {"value not text", QByteArray(R"({"/a": 5})")},
        {"value not Base64", QByteArray(R"({"/a": "***"})")},
        {"one bad value among good ones", QByteArray(R"({"/a": "dG9rZW46L2E=", "/b": 5})")},
        {"not bytes", QVariant(42)},
    };
    for (const auto& [name, stored] : cases) {
        SCOPED_TRACE(name);
        settings->setValue(kStoreKey, stored);
        EXPECT_TRUE(relaunch().folderPermissions().folderBookmarks().isEmpty());
    }
}

TEST_F(FolderBookmarksTest, StoredFormRoundTripsAnyKeyAndBytes) {
    const QMap<QString, QByteArray> bookmarks = {
        {"/", QByteArray("\x00\x01\xfe\xff", 4)},
        {"/a/My Prints \u00fc/\"quoted\"", QByteArray(300, '\x80')},
        {"/b", QByteArray()},
    };
    EXPECT_EQ(launchWith(bookmarks).folderPermissions().folderBookmarks(), bookmarks);
}

} // namespace
} // namespace reelmend::test
