// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/model_fixture.h"

#include <QFile>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

QString qpath(const fs::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}
QUrl urlOf(const fs::path& path) {
    return QUrl::fromLocalFile(qpath(path));
}
// Readable in a failure message.
std::string found(const std::optional<LocalFile>& file) {
    return file ? file->path().toStdString() : std::string("(none)");
}

struct Entry {
    std::string name;
    std::chrono::hours age = 0h; // how long ago it was last modified
    bool isFolder = false;
};

// Makes the entries, then dates them: a file made inside a folder would change its date.
void make(const fs::path& folder, const std::vector<Entry>& entries) {
    fs::create_directories(folder);
    for (const Entry& entry : entries) {
        if (entry.isFolder)
            fs::create_directory(folder / entry.name);
        else
            writeFile(folder / entry.name, bytesOf("moov"));
    }
    const auto now = fs::file_time_type::clock::now();
    for (const Entry& entry : entries) fs::last_write_time(folder / entry.name, now - entry.age);
}

using ExistingOutputLookupTest = ModelFixture;

TEST_F(ExistingOutputLookupTest, PicksTheExactNameElseTheNewestNumberedOne) {
    constexpr auto day = 24h;
    const struct {
        const char* name;
        std::vector<Entry> entries;
        std::string expected; // a name in the folder, or empty for none
    } cases[] = {
        {"exact beats a newer numbered one",
         {{"clip_fixed.mov", 7 * day}, {"clip_fixed_2.mov", 1h}},
         "clip_fixed.mov"},
        {"newest numbered, not highest",
         {{"clip_fixed_3.mov", 7 * day}, {"clip_fixed_2.mov", day}},
         "clip_fixed_2.mov"},
        {"base name is case-sensitive", {{"CLIP_FIXED_2.MOV"}, {"Clip_fixed_3.mov"}}, ""},
        {"extension in any case", {{"clip_fixed_2.MOV"}}, "clip_fixed_2.MOV"},
        {"not whole numbers",
         {{"clip_fixed_copy.mov"},
          {"clip_fixed_.mov"},
          {"clip_fixed_1.5.mov"},
          {"clip_fixed_ 2.mov"},
          {"clip_fixed_2 .mov"},
          {"clip_fixed_2\n.mov"},
          {"clip_fixed_0x1F.mov"},
          {"clip_fixed_99999999999999999999.mov"},
          {"clip_fixed_9223372036854775808.mov"}},
         ""},
        {"other files",
         {{"clip_fixed_2.avi"}, {"clip_fixed_2.mov.part"}, {"clip_fixed_2"}, {"clip_2.mov"}},
         ""},
        {"plus sign", {{"clip_fixed_+7.mov"}}, "clip_fixed_+7.mov"},
        {"minus sign", {{"clip_fixed_-3.mov"}}, "clip_fixed_-3.mov"},
        {"leading zeros", {{"clip_fixed_007.mov"}}, "clip_fixed_007.mov"},
        {"largest 64-bit number",
         {{"clip_fixed_9223372036854775807.mov"}},
         "clip_fixed_9223372036854775807.mov"},
        {"hidden one ignored",
         {{".clip_fixed_2.mov", 1h}, {"clip_fixed_3.mov", day}},
         "clip_fixed_3.mov"},
        {"folder with the name counts",
         {{"clip_fixed_4.mov", 1h, true}, {"clip_fixed_3.mov", day}},
         "clip_fixed_4.mov"},
        {"empty folder", {}, ""},
    };
    int index = 0;
    for (const auto& [name, entries, expected] : cases) {
        SCOPED_TRACE(name);
        const fs::path folder = dir / ("case" + std::to_string(index++));
        make(folder, entries);
        EXPECT_EQ(found(ExistingOutputLookup::newestExistingOutput(LocalFile(folder), "clip")),
                  expected.empty() ? "(none)" : (folder / expected).string());
    }
}

TEST_F(ExistingOutputLookupTest, NoFolderFindsNothing) {
    writeFile(dir / "file", bytesOf("x"));
    for (const fs::path& folder : {dir / "missing", dir / "file"}) {
        SCOPED_TRACE(folder.string());
        EXPECT_FALSE(ExistingOutputLookup::newestExistingOutput(LocalFile(folder), "clip"));
    }
}

class ExistingOutputURLTest : public ModelFixture {
protected:
    ExistingOutputURLTest() {
        make(prints, {{"clip_fixed.mov"}, {"a_fixed.mov"}, {"a.b_fixed_1.mov", 24h}});
        make(out, {{"clip_fixed_1.mov", 24h}});
        make(empty, {});
        folderAccess->accessible = {qpath(prints), qpath(out), qpath(empty)};
    }
    void TearDown() override { EXPECT_TRUE(folderAccess->balanced()); }

    std::optional<LocalFile> lookUp(const std::string& avi,
                                    const std::optional<fs::path>& preferred) {
        folderAccess->started.clear();
        folderAccess->stopped.clear();
        return model().outputLookup().existingOutput(
            LocalFile(prints / avi),
            preferred ? std::optional(LocalFile(*preferred)) : std::nullopt);
    }

    const fs::path prints = dir / "prints";
    const fs::path out = dir / "out";
    const fs::path empty = dir / "empty";
};

TEST_F(ExistingOutputURLTest, SearchesThePreferredFolderThenTheAvisOwn) {
    const fs::path missing = dir / "missing";
    const struct {
        const char* name;
        std::string avi;
        std::optional<fs::path> preferred;
        fs::path expected;
        std::vector<fs::path> searched; // with access started, in order
    } cases[] = {
        {"own folder", "clip.avi", std::nullopt, prints / "clip_fixed.mov", {prints}},
        {"preferred folder's match first", "clip.avi", out, out / "clip_fixed_1.mov", {out}},
        {"then the own folder", "clip.avi", empty, prints / "clip_fixed.mov", {empty, prints}},
        {"own folder searched once", "clip.avi", prints, prints / "clip_fixed.mov", {prints}},
        {"preferred folder gone", "clip.avi", missing, prints / "clip_fixed.mov", {prints}},
        {"only the last extension goes",
         "a.b.avi",
         std::nullopt,
         prints / "a.b_fixed_1.mov",
         {prints}},
    };
    for (const auto& [name, avi, preferred, expected, searched] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(found(lookUp(avi, preferred)), expected.string());
        QStringList started;
        for (const fs::path& folder : searched) started.append(qpath(folder));
        EXPECT_EQ(folderAccess->started, started);
        EXPECT_TRUE(folderAccess->balanced());
    }
}

TEST_F(ExistingOutputURLTest, OutputFolderIsSearchedFirstUnlessAnotherIsPreferred) {
    dialogs->answers.push_back(QList<QUrl>{urlOf(out)});
    ASSERT_TRUE(model().chooseOutputFolder());
    EXPECT_EQ(found(lookUp("clip.avi", std::nullopt)), (out / "clip_fixed_1.mov").string());
    EXPECT_EQ(found(lookUp("clip.avi", empty)), (prints / "clip_fixed.mov").string());
}

TEST_F(ExistingOutputURLTest, NothingFoundWithoutAnyFolder) {
    const fs::path gone = dir / "gone";
    EXPECT_FALSE(model().outputLookup().existingOutput(LocalFile(gone / "clip.avi"),
                                                       LocalFile(dir / "missing")));
    EXPECT_TRUE(folderAccess->started.isEmpty());
}

} // namespace
} // namespace reelmend::test
