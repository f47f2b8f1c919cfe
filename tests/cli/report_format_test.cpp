// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/report_format.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>

namespace reelmend {
namespace {

TEST(ReportFormatTest, JSONStringEscapesAndKeepsValidUTF8) {
    // The case with a zero byte passes its length of 3, because a view made from a bare literal
    // would end at that byte. The literal "a\xff" is split before "b" since b is a hex digit and
    // would be read as part of the escape.
    const struct {
        std::string_view text;
        std::string_view json;
    } cases[] = {
        {"", R"("")"},
        {"clip.avi", R"("clip.avi")"},
        {R"(say "hi" \ bye)", R"("say \"hi\" \\ bye")"},
        {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
        {std::string_view("\x01\x1f\x00", 3), R"("\u0001\u001f\u0000")"},
        {"\x7f/", "\"\x7f/\""},
        {"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xa5",
         "\"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x8e\xa5\""},
        // Not UTF-8: a stray byte, a cut sequence, an overlong form, a surrogate, past U+10FFFF.
        {"a\xff"
         "b",
         R"("a\ufffdb")"},
        {"\xc3", R"("\ufffd")"},
        {"\xe6\x97x", R"("\ufffd\ufffdx")"},
        {"\xc0\xaf", R"("\ufffd\ufffd")"},
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
    };
    for (const auto& [text, json] : cases) {
        // PrintToString writes unprintable bytes as escapes, so a failing case can still be
        // identified in the log.
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        EXPECT_EQ(jsonString(text), json);
    }
}

TEST(ReportFormatTest, Base64) {
    // Input lengths of one to four bytes cover each padding: one byte left over gives "==", two
    // give "=", none gives no padding. The last case splits ff fe 00 into the six-bit values 63,
    // 63, 56 and 0, giving "//4A", which fixes the slash as the character for 63.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string_view("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(base64(bytes), text) << bytes;
}

TEST(ReportFormatTest, JSONNumberRoundTripsAndNeverPrintsInfinity) {
    EXPECT_EQ(jsonNumber(60), "60");
    EXPECT_EQ(jsonNumber(0.5), "0.5");
    EXPECT_EQ(jsonNumber(0), "0");
    const double third = 1.0 / 3;
    // Reading the text back must give the identical double, so the test does not depend on how
    // many digits are printed.
    EXPECT_EQ(std::strtod(jsonNumber(third).c_str(), nullptr), third);
    // JSON has no literal for infinity or NaN, so both become null and the document stays
    // parseable.
    EXPECT_EQ(jsonNumber(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(jsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
}

TEST(ReportFormatTest, PlainLines) {
    // The fields after the duration are left to their defaults, and the line then has no bracketed
    // note.
    const RepairResult result{"/v/clip.avi", "/v/clip_fixed.mov", 1800, 60};
    EXPECT_EQ(successLine("clip.avi", result),
              "clip.avi -> /v/clip_fixed.mov: 1800 frames, 60.00 sec");

    const RepairResult single{"one.avi", "/v/one_fixed.mov", 1, 1.0 / 3};
    EXPECT_EQ(successLine("one.avi", single), "one.avi -> /v/one_fixed.mov: 1 frame, 0.33 sec");

    const struct {
        std::int64_t skipped;
        bool resynchronised;
        bool rateAssumed;
        // A skipped count above zero takes the place of the general "damaged data skipped" note,
        // which appears only when resynchronised is set with a count of 0. The frame rate note is
        // independent and joins the other after a semicolon inside the same brackets.
        std::string_view ending;
    } recovered[] = {
        {3, true, false, " (3 damaged frames skipped)"},
        {1, false, false, " (1 damaged frame skipped)"},
        {0, true, false, " (damaged data skipped)"},
        {0, false, true, " (frame rate unknown, 24 fps used)"},
        {2, true, true, " (2 damaged frames skipped; frame rate unknown, 24 fps used)"},
    };
    for (const auto& [skipped, resynchronised, rateAssumed, ending] : recovered) {
        SCOPED_TRACE(ending);
        const RepairResult damaged{"/v/clip.avi", "/v/clip_fixed.mov", 1795,       59.83,
                                   skipped,       resynchronised,      rateAssumed};
        EXPECT_EQ(successLine("clip.avi", damaged),
                  "clip.avi -> /v/clip_fixed.mov: 1795 frames, 59.83 sec" + std::string(ending));
    }

    EXPECT_EQ(failureLine("a b.avi", "The AVI file could not be opened."),
              "a b.avi: The AVI file could not be opened.");
}

TEST(ReportFormatTest, JSONObjects) {
    // Quotes in the output name are escaped, but the name is valid UTF-8, so no outputBytes field
    // is expected.
    const RepairResult result{"/v/clip.avi", "/v/\"odd\"_fixed.mov", 1800, 60.5};
    EXPECT_EQ(successJSON("clip.avi", result),
              R"({"input":"clip.avi","output":"/v/\"odd\"_fixed.mov","frameCount":1800,)"
              R"("duration":60.5,"skippedFrames":0,"resynchronised":false,)"
              R"("frameRateAssumed":false})");
    // Unlike the plain line, the JSON reports the skipped count and both flags separately,
    // whatever their values.
    const RepairResult damaged{"/v/clip.avi", "/v/clip_fixed.mov", 1795, 74.79, 3, true, true};
    EXPECT_EQ(successJSON("clip.avi", damaged),
              R"({"input":"clip.avi","output":"/v/clip_fixed.mov","frameCount":1795,)"
              R"("duration":74.79,"skippedFrames":3,"resynchronised":true,)"
              R"("frameRateAssumed":true})");
    EXPECT_EQ(failureJSON("x\n.avi", "This file is not a supported AVI video."),
              R"({"input":"x\n.avi","error":"This file is not a supported AVI video."})");

    // Names that are not UTF-8 keep their exact bytes beside the readable text.
    const RepairResult latin1{"caf\xe9.avi", "/v/caf\xe9_fixed.mov", 1, 0.5};
    EXPECT_EQ(successJSON("caf\xe9.avi", latin1),
              R"({"input":"caf\ufffd.avi","inputBytes":"Y2Fm6S5hdmk=",)"
              R"("output":"/v/caf\ufffd_fixed.mov","outputBytes":"L3YvY2Fm6V9maXhlZC5tb3Y=",)"
              R"("frameCount":1,"duration":0.5,"skippedFrames":0,"resynchronised":false,)"
              R"("frameRateAssumed":false})");
    EXPECT_EQ(failureJSON("\xff.avi", "The AVI file could not be opened."),
              R"({"input":"\ufffd.avi","inputBytes":"/y5hdmk=",)"
              R"("error":"The AVI file could not be opened."})");
}

TEST(ReportFormatTest, SummaryLine) {
    // Seconds are rounded to one decimal, so 3.24 prints as 3.2 and 0.04 as 0.0. The failed count
    // is printed even when it is zero.
    EXPECT_EQ(summaryLine({.succeeded = 11, .failed = 1, .frames = 21600}, 3.24, Work::repair),
              "Done: 11 files repaired, 1 failed, 21600 frames in 3.2 s");
    EXPECT_EQ(summaryLine({.succeeded = 1, .failed = 0, .frames = 1}, 0.04, Work::repair),
              "Done: 1 file repaired, 0 failed, 1 frame in 0.0 s");
}

} // namespace
} // namespace reelmend
