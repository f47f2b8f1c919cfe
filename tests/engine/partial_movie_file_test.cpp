// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/partial_movie_file.h"

#include <gtest/gtest.h>

namespace reelmend {
namespace {

TEST(PartialMovieFileTest, TemporaryNamesFitTheNameLimit) {
    EXPECT_EQ(temporaryMovieName("clip_fixed.mov", 0, 255), "clip_fixed.mov.partial");
    EXPECT_EQ(temporaryMovieName("clip_fixed.mov", 1, 255), "clip_fixed.mov.2.partial");

    // 247 bytes: the name of a 237-byte AVI stem, the longest whose ".partial" name fits.
    const std::string fits = std::string(237, 'a') + "_fixed.mov";
    EXPECT_EQ(temporaryMovieName(fits, 0, 255), fits + ".partial");

    // Two-byte characters that the cut must not split, and two long names alike up to the cut.
    std::string longName;
    for (int i = 0; i < 120; ++i) longName += "\xc3\xa9";
    const std::string other = longName + "_fixed_2.mov";
    longName += "_fixed.mov";
    for (const int attempt : {0, 3}) {
        SCOPED_TRACE(attempt);
        const std::string name = temporaryMovieName(longName, attempt, 255);
        EXPECT_LE(name.size(), 255u);
        EXPECT_TRUE(name.ends_with(".partial")) << name;
        EXPECT_EQ(name.substr(0, 2), "\xc3\xa9");
        const std::size_t tilde = name.find('~');
        ASSERT_NE(tilde, std::string::npos);
        EXPECT_EQ(tilde % 2, 0u) << "a character was cut in half";
        EXPECT_NE(name, temporaryMovieName(other, attempt, 255));
        EXPECT_EQ(name, temporaryMovieName(longName, attempt, 255)) << "a crashed run's name";
    }
}

} // namespace
} // namespace reelmend
