// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/output_name.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Checks the naming of repaired movies in both directions: choosing a free name for an AVI, and
// reading a name back to tell its kind and the AVI stem it belongs to. Tests that depend on taken
// names create them in a temporary folder, while the recognition tables work on strings alone. The
// last test joins the two sides by looking for an earlier movie among files with set write times.
TEST(OutputName, FirstFreeNameSkipsEveryTakenOne) {
    struct Case {
        std::string name;
        std::string input;
        std::vector<std::string> taken; // made in the AVI's folder ("dir/" makes a folder)
        bool useOutputFolder;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Free", "clip.avi", {}, false, "v/clip_fixed.mov"},
        {"TwoTaken",
         "clip.avi",
         {"clip_fixed.mov", "clip_fixed_2.mov"},
         false,
         "v/clip_fixed_3.mov"},
        {"FolderCountsAsTaken", "clip.avi", {"clip_fixed.mov/"}, false, "v/clip_fixed_2.mov"},
        {"OnlyLastExtensionRemoved", "a.b.avi", {}, false, "v/a.b_fixed.mov"},
        {"NoExtension", "clip", {}, false, "v/clip_fixed.mov"},
        {"OutputFolderIgnoresTheAVIFolder",
         "clip.avi",
         {"clip_fixed.mov"},
         true,
         "out/clip_fixed.mov"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::filesystem::create_directories(dir / "v");
        std::filesystem::create_directories(dir / "out");
        for (const std::string& name : c.taken) {
            if (name.ends_with('/'))
                std::filesystem::create_directory(dir / "v" / name);
            else
                writeFile(dir / "v" / name, {});
        }
        // With an output folder given, only that folder decides which names are taken. In the last
        // row v/clip_fixed.mov exists, yet out/clip_fixed.mov is still free and gets no number.
        const auto folder = c.useOutputFolder ? std::optional(dir / "out") : std::nullopt;
        EXPECT_EQ(freeMovieURL(dir / "v" / c.input, folder), dir / c.expected);
    }
}

TEST(OutputName, NamesChosenAreRecognised) {
    TempDir dir;
    const std::filesystem::path avi = dir.path() / "print.avi";
    // Each round leaves its movie behind, so the choice has to move on: print_fixed.mov, then
    // print_fixed_2.mov, then print_fixed_3.mov. Only the first of them is plain.
    for (int taken = 0; taken < 3; ++taken) {
        const std::filesystem::path movie = freeMovieURL(avi);
        const MovieNameKind expected = taken == 0 ? MovieNameKind::plain : MovieNameKind::numbered;
        EXPECT_EQ(movieNameKind(movie.filename().string(), "print"), expected) << movie;
        // The file must exist before the next round. Without it the plain name would be free again
        // and the kind expected for taken = 1 would not match.
        std::ofstream(movie) << "x";
    }
    EXPECT_EQ(movieNameFor("print"), "print_fixed.mov");
    EXPECT_EQ(movieNameFor("print", 12), "print_fixed_12.mov");
}

TEST(OutputName, OtherNamesAreNotOutputs) {
    struct Case {
        const char* name;
        MovieNameKind expected;
    };
    // Numbered names are matched more loosely than the plain one: the case of the extension is
    // ignored, and the number may have one sign and leading zeros. So _+10 and _-007 count, but
    // two signs, a space, a letter or a line break after the extension do not.
    const Case cases[] = {
        {"print_fixed.mov", MovieNameKind::plain},
        {"print_fixed_2.mov", MovieNameKind::numbered},
        {"print_fixed_+10.MOV", MovieNameKind::numbered},
        {"print_fixed_-007.Mov", MovieNameKind::numbered},
        {"print_fixed.MOV", MovieNameKind::none}, // the plain name is looked up exactly
        {"print_fixed_.mov", MovieNameKind::none},
        {"print_fixed_2a.mov", MovieNameKind::none},
        {"print_fixed_+-2.mov", MovieNameKind::none},
        {"print_fixed_ 2.mov", MovieNameKind::none},
        {"print_fixed_2.mov\n", MovieNameKind::none},
        {"print_fixed_99999999999999999999.mov", MovieNameKind::none}, // past 64 bits
        {"print_fixed_2.mp4", MovieNameKind::none},
        {"other_fixed_2.mov", MovieNameKind::none},
        {"print_fixed_2", MovieNameKind::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(movieNameKind(c.name, "print"), c.expected);
    }
}

// Read from the name alone, for one listing of a folder: the stem and kind movieNameKind agrees
// with.
TEST(OutputName, ANameTellsWhichAviItWasMadeFor) {
    struct Case {
        std::string name;
        std::optional<std::string> stem;
        MovieNameKind kind;
    };
    // The stem is everything before the last _fixed that ends the name, so a_fixed_b_fixed_3.MOV
    // gives a_fixed_b, and print_fixed_2_fixed.mov is the plain movie of print_fixed_2.avi. An
    // empty stem is a valid answer and differs from nullopt.
    const std::vector<Case> cases = {
        {"print_fixed.mov", "print", MovieNameKind::plain},
        {"print_fixed_12.mov", "print", MovieNameKind::numbered},
        {"a_fixed_b_fixed_3.MOV", "a_fixed_b", MovieNameKind::numbered},
        {"print_fixed_2_fixed.mov", "print_fixed_2", MovieNameKind::plain},
        {".hidden_fixed.mov", ".hidden", MovieNameKind::plain},
        {"_fixed.mov", "", MovieNameKind::plain},
        {"print_fixed_x.mov", std::nullopt, MovieNameKind::none},
        {"print.mov", std::nullopt, MovieNameKind::none},
        {"print_fixed.MOV", std::nullopt, MovieNameKind::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MovieNameParts> parts = movieNameParts(c.name);
        ASSERT_EQ(parts.has_value(), c.stem.has_value());
        if (!parts) continue;
        EXPECT_EQ(parts->aviStem, *c.stem);
        EXPECT_EQ(parts->kind, c.kind);
        // The name and the stem just read from it go through the other function, so the two ways
        // of reading a name cannot drift apart unnoticed.
        EXPECT_EQ(movieNameKind(c.name, parts->aviStem), c.kind);
    }
}

} // namespace
} // namespace reelmend::test

namespace reelmend::test {
namespace {

TEST(OutputName, TheEarlierMovieIsThePlainOneElseTheNumberedOneWrittenLast) {
    TempDir dir;
    std::filesystem::create_directories(dir / "v");
    std::filesystem::create_directories(dir / "out");
    // Write times are set by hand, because files made one right after the other could get times
    // too close to order.
    const auto make = [&](const std::string& name, int hoursAgo) {
        const auto path = dir / name;
        std::ofstream(path) << "movie";
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::hours(hoursAgo));
    };
    const auto avi = dir / "v" / "clip.avi";
    EXPECT_EQ(earlierMovie(avi), std::nullopt);
    make("v/clip_fixed_2.mov", 3);
    make("v/clip_fixed_7.mov", 1);
    make("v/clip_fixed_9.mov", 5);
    make("v/clip_other.mov", 0);
    // The time decides between numbered movies, not the number: _7 is one hour old and beats _9,
    // which is five. clip_other.mov is newer still but is not an output name.
    EXPECT_EQ(earlierMovie(avi), dir / "v" / "clip_fixed_7.mov");
    make("v/clip_fixed.mov", 9);
    // At nine hours the plain movie is the oldest file here and is still chosen.
    EXPECT_EQ(earlierMovie(avi), dir / "v" / "clip_fixed.mov");
    // The output folder first, then beside the AVI.
    EXPECT_EQ(earlierMovie(avi, dir / "out"), dir / "v" / "clip_fixed.mov");
    make("out/clip_fixed_3.mov", 2);
    // A numbered movie in the output folder now comes before the plain one beside the AVI, so the
    // folder is settled before the kind of name.
    EXPECT_EQ(earlierMovie(avi, dir / "out"), dir / "out" / "clip_fixed_3.mov");
}

} // namespace
} // namespace reelmend::test
