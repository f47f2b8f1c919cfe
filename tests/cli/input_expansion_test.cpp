// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/input_expansion.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reelmend {
namespace {

namespace fs = std::filesystem;

// A printer's card after an earlier run: movies beside their AVIs, the files a Mac leaves,
// a hidden folder, an empty one, and a link to a file found anyway.
class InputExpansionTest : public ::testing::Test {
protected:
    // Runs before each test, so the tests start from the same tree and cannot disturb one another.
    void SetUp() override {
        for (const char* name : {"card/b.avi", "card/a.AVI", "card/a_fixed.mov", "card/notes.txt",
                                 "card/._b.avi", "card/sub/c.avi", "card/sub/deeper/d.avi",
                                 "card/.trash/e.avi", "card/hidden-only/.cache/f.avi"}) {
            // The parent must exist first, because opening a stream creates no folders. A parent
            // that is already there is no error, so the shared "card" does no harm.
            fs::create_directories((scratch / name).parent_path());
            std::ofstream(scratch / name) << "x";
        }
        // Made on its own, since the loop creates only folders that hold a file.
        fs::create_directory(scratch / "card/empty");
        // No expected path runs through sub-link, so c.avi and d.avi must appear under "card/sub"
        // alone.
        fs::create_directory_symlink(scratch / "card/sub", scratch / "card/sub-link");
        // Sorts after b.avi, so the real name is met first and the link adds nothing.
        fs::create_symlink(scratch / "card/b.avi", scratch / "card/link.avi");
    }

    // Paths under the scratch folder, as the test spells them.
    fs::path at(const std::string& relative) const { return scratch.path() / relative; }

    test::TempDir scratch;
};

TEST_F(InputExpansionTest, FoldersBecomeTheirAVIsInNameOrderEachFileOnce) {
    using Inputs = std::vector<RepairInput>;
    // A file to repair has an empty second member.
    const auto file = [this](const std::string& relative) { return RepairInput{at(relative), {}}; };
    // A folder that gives no AVIs stays in the list as an entry that carries its message, with the
    // path spelled as it was given.
    const auto noAVI = [this](const std::string& relative) {
        return RepairInput{at(relative),
                           Text::verbatim("No AVI files in " + at(relative).string() + ".")};
    };
    // In the row with a folder given twice, four arguments give three entries: c.avi and d.avi
    // under the first spelling, then one message for the empty folder.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        Inputs expected;
    } cases[] = {
        {"nested, hidden names and movies skipped, a linked file once",
         {"card"},
         {file("card/a.AVI"), file("card/b.avi"), file("card/sub/c.avi"),
          file("card/sub/deeper/d.avi")}},
        {"an empty folder", {"card/empty"}, {noAVI("card/empty")}},
        {"AVIs only in a hidden folder", {"card/hidden-only"}, {noAVI("card/hidden-only")}},
        {"a hidden folder named itself is scanned", {"card/.trash"}, {file("card/.trash/e.avi")}},
        {"a folder given twice, spelled two ways",
         {"card/sub", "card/sub/../sub", "card/empty", "card/empty"},
         {file("card/sub/c.avi"), file("card/sub/deeper/d.avi"), noAVI("card/empty")}},
        {"a file also found through a folder keeps its first place",
         {"card/sub/deeper/d.avi", "card/sub"},
         {file("card/sub/deeper/d.avi"), file("card/sub/c.avi")}},
        {"a folder whose only AVI came before is not empty",
         {"card/sub/deeper/d.avi", "card/sub/deeper"},
         {file("card/sub/deeper/d.avi")}},
        {"files named themselves stay, missing or not AVIs",
         {"missing.avi", "card/notes.txt", "missing.avi"},
         {file("missing.avi"), file("card/notes.txt")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<fs::path> arguments;
        for (const std::string& argument : c.arguments) arguments.push_back(at(argument));
        // Comparing whole vectors checks order and count too, so a swapped or repeated file fails
        // the row.
        EXPECT_EQ(expandInputs(arguments), c.expected);
    }
}

TEST_F(InputExpansionTest, ScanListsTheFoldersToWatch) {
    const FolderScan scan = scanFolder(at("card"));
    // The empty folder and hidden-only are listed although they hold no visible AVI, since one may
    // arrive there later. The hidden folders and sub-link are left out.
    EXPECT_EQ(scan.folders,
              (std::vector<fs::path>{at("card"), at("card/empty"), at("card/hidden-only"),
                                     at("card/sub"), at("card/sub/deeper")}));
    EXPECT_TRUE(scan.unreadable.empty());

    // A folder that does not exist gives a normal result with the path and its error, not an
    // exception.
    const FolderScan gone = scanFolder(at("gone"));
    EXPECT_TRUE(gone.files.empty());
    // Stops the test here if the list is empty, because the next lines read element 0.
    ASSERT_EQ(gone.unreadable.size(), 1u);
    EXPECT_EQ(gone.unreadable[0].first, at("gone"));
    EXPECT_EQ(gone.unreadable[0].second, std::errc::no_such_file_or_directory);
}

} // namespace
} // namespace reelmend
