// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/timelapse_repairer.h"
#include "tests/support/temp_dir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace reelmend {
namespace {

using Kind = TimelapseRepairer::OutputNameKind;

TEST(OutputName, NamesChosenByOutputURLAreRecognised) {
    test::TempDir dir;
    const std::filesystem::path avi = dir.path() / "print.avi";
    for (int taken = 0; taken < 3; ++taken) {
        const std::filesystem::path movie = TimelapseRepairer::outputURL(avi);
        const Kind expected = taken == 0 ? Kind::plain : Kind::numbered;
        EXPECT_EQ(TimelapseRepairer::outputNameKind(movie.filename().string(), "print"), expected)
            << movie;
        std::ofstream(movie) << "x";
    }
}

TEST(OutputName, OtherNamesAreNotOutputs) {
    struct Case {
        const char* name;
        Kind expected;
    };
    const Case cases[] = {
        {"print_fixed.mov", Kind::plain},
        {"print_fixed_2.mov", Kind::numbered},
        {"print_fixed_+10.MOV", Kind::numbered},
        {"print_fixed_-007.Mov", Kind::numbered},
        {"print_fixed.MOV", Kind::none}, // the plain name is looked up exactly
        {"print_fixed_.mov", Kind::none},
        {"print_fixed_2a.mov", Kind::none},
        {"print_fixed_+-2.mov", Kind::none},
        {"print_fixed_ 2.mov", Kind::none},
        {"print_fixed_2.mov\n", Kind::none},
        {"print_fixed_99999999999999999999.mov", Kind::none}, // past 64 bits
        {"print_fixed_2.mp4", Kind::none},
        {"other_fixed_2.mov", Kind::none},
        {"print_fixed_2", Kind::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TimelapseRepairer::outputNameKind(c.name, "print"), c.expected);
    }
}

} // namespace
} // namespace reelmend
