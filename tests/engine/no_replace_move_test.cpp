// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file_io.h"
#include "engine/no_replace_move.h"
#include "tests/support/temp_dir.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Checks how a finished file gets its final name without replacing anything. The first test covers
// the counting of names as plain strings; the others make real moves in a temporary folder,
// passing the folder as an open descriptor and the source as a name inside it. One table of
// occupied names is run for each starting method, and the result is judged by the returned name
// and by what is on disk afterwards.
TEST(NoReplaceMoveTest, NextNumberedName) {
    // A number after the last underscore is counted up, otherwise _2 goes in front of the
    // extension. print_fixed_19 becomes print_fixed_20, while the 2024 in print_2024_fixed is not
    // at the end and stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"print_fixed.mov", "print_fixed_2.mov"},
        {"print_fixed_2.mov", "print_fixed_3.mov"},
        {"print_fixed_19.mov", "print_fixed_20.mov"},
        {"clip.mov", "clip_2.mov"},
        {"a.b_fixed.mov", "a.b_fixed_2.mov"},
        {"print_2024_fixed.mov", "print_2024_fixed_2.mov"},
        {"no_extension", "no_extension_2"},
    };
    for (const auto& [name, next] : cases) EXPECT_EQ(nextNumberedName(name), next) << name;
}

// Whatever holds a name (a file, a folder, a link to nothing) stays as it is, and the moved
// file takes the first free name after it, whichever way the file system moves files.
TEST(NoReplaceMoveTest, TakesTheFirstFreeNameAndReplacesNothing) {
    const struct {
        const char* name;
        std::string wanted;
        std::vector<std::string> files, folders, links;
        std::string expected;
    } cases[] = {
        {"free", "clip.mov", {}, {}, {}, "clip.mov"},
        {"a file there", "clip.mov", {"clip.mov"}, {}, {}, "clip_2.mov"},
        {"a file, then a folder", "clip.mov", {"clip.mov"}, {"clip_2.mov"}, {}, "clip_3.mov"},
        {"a link to nothing", "clip.mov", {}, {}, {"clip.mov"}, "clip_2.mov"},
        {"numbered already", "clip_2.mov", {"clip_2.mov"}, {}, {}, "clip_3.mov"},
    };
    for (const NoReplaceMethod start :
         {NoReplaceMethod::renameNoReplace, NoReplaceMethod::linkThenUnlink,
          NoReplaceMethod::checkThenRename}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", method " +
                         std::to_string(static_cast<int>(start)));
            TempDir dir;
            for (const std::string& file : c.files) writeFile(dir / file, bytesOf("theirs"));
            for (const std::string& name : c.folders) std::filesystem::create_directory(dir / name);
            for (const std::string& link : c.links)
                std::filesystem::create_symlink(dir / "nowhere", dir / link);
            writeFile(dir / ".clip.part", bytesOf("ours"));
            const FileDescriptor folder(
                ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));

            // A fresh copy for each row, so that every row begins with the method under test even
            // if the call changes its argument.
            NoReplaceMethod method = start;
            const std::optional<std::string> taken =
                moveToFreeName(folder.get(), ".clip.part", c.wanted, method);

            // An assertion that ends the test, because *taken is read right below and must hold a
            // name.
            ASSERT_EQ(taken, c.expected);
            EXPECT_EQ(readFile(dir / *taken), bytesOf("ours"));
            EXPECT_FALSE(std::filesystem::exists(dir / ".clip.part"));
            for (const std::string& file : c.files)
                EXPECT_EQ(readFile(dir / file), bytesOf("theirs"));
            for (const std::string& name : c.folders)
                EXPECT_TRUE(std::filesystem::is_directory(dir / name));
            for (const std::string& link : c.links)
                EXPECT_TRUE(std::filesystem::is_symlink(dir / link));
        }
    }
}

TEST(NoReplaceMoveTest, AFailedMoveSaysWhy) {
    TempDir dir;
    const FileDescriptor folder(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    NoReplaceMethod method = NoReplaceMethod::renameNoReplace;
    // Cleared first, so that an ENOENT found below cannot be left over from an earlier call.
    errno = 0;
    // Nothing was created at .gone.part. A missing source has to end the search at once with
    // nullopt, not count as a taken name and lead on to clip_2.mov.
    EXPECT_EQ(moveToFreeName(folder.get(), ".gone.part", "clip.mov", method), std::nullopt);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(dir.listing().empty());
}

} // namespace
} // namespace reelmend::test
