// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/local_file.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>
#include <unordered_set>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;

// Pins down the one spelling that LocalFile gives a path, and what rests on it. Text, file URLs
// and std::filesystem paths all end as an absolute, cleaned path, and equality, order and hashes
// then treat that path as the file's identity. Cleaning does not follow links, so a link and its
// target stay two files. Three of the tests walk a table of cases, with a trace that names the
// case that failed.
TEST(LocalFileTest, PathsAreAbsoluteAndWithoutDotsDoubledOrTrailingSlashes) {
    const QString here = QDir::currentPath();
    // From /work/build this is /work, so "../a.avi" should become /work/a.avi. From /work it is
    // "/", which the table replaces with nothing, or the expected path would start with two
    // slashes.
    const QString above = QDir::cleanPath(here + QStringLiteral("/.."));
    const struct {
        const char* name;
        QString given;
        QString expected;
    } cases[] = {
        {"absolute", "/prints/a.avi", "/prints/a.avi"},
        {"root", "/", "/"},
        {"dot parts", "/prints/./card/../a.avi", "/prints/a.avi"},
        {"dot-dot above the root", "/../../a.avi", "/a.avi"},
        {"only dot-dot", "/..", "/"},
        {"doubled slashes", "//prints//card///a.avi", "/prints/card/a.avi"},
        {"trailing slash", "/prints/card/", "/prints/card"},
        {"relative", "card/a.avi", here + "/card/a.avi"},
        {"relative going up", "../a.avi", (above == "/" ? QString() : above) + "/a.avi"},
        {"dot", ".", here},
        {"non-ASCII", "/Drucker/Zeitraffer \u00fc \u540d\u524d.avi",
         "/Drucker/Zeitraffer \u00fc \u540d\u524d.avi"},
        // A decomposed letter stays decomposed: the file system compares bytes.
        {"decomposed letter", "/prints/u\u0308.avi", "/prints/u\u0308.avi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LocalFile file(c.given);
        EXPECT_EQ(file.path(), c.expected);
        // Cleaning a cleaned path must change nothing, or one file could have two keys.
        EXPECT_EQ(LocalFile(file.path()), file);
        // The way through a URL and back has to keep spaces and non-ASCII letters as they were.
        EXPECT_EQ(LocalFile::fromUrl(file.url()), file);
    }
    // A default LocalFile is the root folder and not an empty path, so path() is absolute here
    // too.
    EXPECT_EQ(LocalFile().path(), "/");
}

TEST(LocalFileTest, OnlyURLsOfFilesOnThisComputerAreFiles) {
    const struct {
        const char* name;
        QUrl url;
        std::optional<QString> expected;
    } cases[] = {
        {"file URL", QUrl("file:///prints/a.avi"), "/prints/a.avi"},
        {"trailing slash", QUrl("file:///prints/card/"), "/prints/card"},
        {"escaped letters", QUrl("file:///prints/%C3%BC%20x%23y.avi"), "/prints/\u00fc x#y.avi"},
        {"made from a path", QUrl::fromLocalFile("/prints/a b#c?.avi"), "/prints/a b#c?.avi"},
        {"localhost", QUrl("file://localhost/prints/a.avi"), "/prints/a.avi"},
        {"another host", QUrl("file://printer/prints/a.avi"), std::nullopt},
        {"web page", QUrl("http://example.com/a.avi"), std::nullopt},
        {"secure web page", QUrl("https://example.com/prints/"), std::nullopt},
        {"no scheme", QUrl("/prints/a.avi"), std::nullopt},
        {"no path", QUrl("file://"), std::nullopt},
        {"empty", QUrl(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<LocalFile> file = LocalFile::fromUrl(c.url);
        EXPECT_EQ(file ? std::optional(file->path()) : std::nullopt, c.expected);
    }
}

TEST(LocalFileTest, PartsOfAPath) {
    const struct {
        const char* path;
        const char* parent;
        const char* fileName;
        const char* baseName;
    } cases[] = {
        {"/prints/benchy.avi", "/prints", "benchy.avi", "benchy"},
        {"/prints/a.b.avi", "/prints", "a.b.avi", "a.b"}, // only the last extension goes
        {"/prints/.avi", "/prints", ".avi", ".avi"},      // a hidden name, not an extension
        {"/prints/plain", "/prints", "plain", "plain"},
        {"/a.avi", "/", "a.avi", "a"},
        {"/", "/", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const LocalFile file(c.path);
        // The root is its own parent, so a loop that climbs with parent() has to stop when the
        // path no longer changes.
        EXPECT_EQ(file.parent().path(), c.parent);
        EXPECT_EQ(file.fileName(), c.fileName);
        // Cuts at the last dot unless that dot starts the name: a.b.avi gives a.b, while .avi
        // stays whole.
        EXPECT_EQ(file.baseName(), c.baseName);
    }
    // A child may be several parts deep, and below the root no second slash is added.
    EXPECT_EQ(LocalFile("/prints").child("card/a.avi").path(), "/prints/card/a.avi");
    EXPECT_EQ(LocalFile("/").child("a.avi").path(), "/a.avi");
}

TEST(LocalFileTest, NativePathsKeepTheFileSystemsBytes) {
    // C3 BC is the UTF-8 form of U+00FC: path() has to show the letter and native() has to give
    // the same two bytes back.
    const fs::path native("/prints/Zeitraffer \xC3\xBC.avi");
    const LocalFile file(native);
    EXPECT_EQ(file.path(), "/prints/Zeitraffer \u00fc.avi");
    EXPECT_EQ(file.native(), native);
    // This constructor cleans as well: "prints/.." cancels out, and both sides are then taken from
    // the working directory.
    EXPECT_EQ(LocalFile(fs::path("prints/../a.avi")), LocalFile("a.avi"));
}

TEST(LocalFileTest, LinksAreKeptAsNamed) {
    TempDir dir;
    fs::create_directory(dir / "card");
    fs::create_directory_symlink(dir / "card", dir / "link");
    const LocalFile link(dir / "link");
    // Holds only while TempDir's own path is absolute and clean, since LocalFile would rewrite any
    // other.
    EXPECT_EQ(link.native(), dir / "link");
    EXPECT_NE(link, LocalFile(dir / "card"));
}

TEST(LocalFileTest, SpellingsOfOneFileAreOneKey) {
    const LocalFile a("/prints/a.avi");
    // "card/.." cancels out and the trailing slash goes, which leaves /prints/a.avi.
    const LocalFile sameA("/prints/card/../a.avi/");
    const LocalFile b("/prints/b.avi");
    EXPECT_EQ(a, sameA);
    EXPECT_LT(a, b);
    // Equal files must have equal hashes, or a set could keep both spellings. QSet uses qHash and
    // unordered_set uses std::hash, so both are checked.
    EXPECT_EQ(qHash(a), qHash(sameA));
    EXPECT_EQ(std::hash<LocalFile>()(a), std::hash<LocalFile>()(sameA));
    EXPECT_EQ((QSet<LocalFile>{a, sameA, b}).size(), 2);
    EXPECT_EQ((std::unordered_set<LocalFile>{a, sameA, b}).size(), 2u);
}

} // namespace
} // namespace reelmend::test
