// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/update_manifest.h"

#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Checks two functions with tables of cases: compareVersions, which must order version strings by
// the numbers in them, and decodeUpdateManifest, which must turn a JSON body into an offer or into
// nothing. Each loop sets a SCOPED_TRACE first, so a failing row names itself in the output.
TEST(UpdateManifestTest, VersionsCompareByTheValueOfTheirNumbers) {
    struct Case {
        QString a, b;
        int expected;
    };
    // Results are compared with exactly -1, 0 or 1, not just by sign. "1.10" beats "1.9" because
    // 10 > 9, "1.01" equals "1.1" because a leading zero adds nothing, and the twenty-digit row is
    // too large for a 64-bit integer.
    const std::vector<Case> cases = {
        {"1.10", "1.9", 1},
        {"1.2", "1.10", -1},
        {"2.0", "2.0", 0},
        {"1.0.1", "1.0", 1},
        {"1.0", "1.0.1", -1},
        {"1.01", "1.1", 0},
        {"10", "9", 1},
        {"1.0b", "1.0a", 1},
        {"1.0", "1.0 ", -1},
        {"v2", "v10", -1},
        {"99999999999999999999", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.a + " vs " + c.b).toStdString());
        EXPECT_EQ(compareVersions(c.a, c.b), c.expected);
        // Swapping the operands must negate the result, so each row tests both directions and a 0
        // stays 0.
        EXPECT_EQ(compareVersions(c.b, c.a), -c.expected);
    }
}

TEST(UpdateManifestTest, DecodingAcceptsOnlyAWellFormedHttpsOffer) {
    struct Case {
        std::string name;
        QByteArray body;
        bool decodes;
    };
    const std::vector<Case> cases = {
        {"Full",
         R"({"version":"1.2","download_url":"https://q.example/d","message":"New","extra":1})",
         true},
        {"NoMessage", R"({"version":"1.2","download_url":"https://q.example/d"})", true},
        {"NullMessage", R"({"version":"1.2","download_url":"https://q.example/d","message":null})",
         true},
        {"NumberMessage", R"({"version":"1.2","download_url":"https://q.example/d","message":3})",
         false},
        {"NoURL", R"({"version":"1.2"})", false},
        {"NotAURL", R"({"version":"1.2","download_url":"not a url at all"})", false},
        {"LocalFile", R"({"version":"1.2","download_url":"file:///etc/passwd"})", false},
        {"PlainHttp", R"({"version":"1.2","download_url":"http://q.example/d"})", false},
        {"OtherApplication", R"({"version":"1.2","download_url":"mailto:someone@example.com"})",
         false},
        {"NumberVersion", R"({"version":1.2,"download_url":"https://q.example/d"})", false},
        {"NotJSON", "<html>maintenance</html>", false},
        {"Array", R"([{"version":"1.2","download_url":"https://q.example/d"}])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto manifest = decodeUpdateManifest(c.body);
        EXPECT_EQ(manifest.has_value(), c.decodes);
    }
    // Rows are reused by position: the first must stay the full offer and the second the one
    // without a message, so new rows belong after them.
    const auto full = decodeUpdateManifest(cases[0].body);
    EXPECT_EQ(full->version, "1.2");
    EXPECT_EQ(full->downloadURL, QUrl("https://q.example/d"));
    EXPECT_EQ(full->message, "New");
    EXPECT_FALSE(decodeUpdateManifest(cases[1].body)->message);
}

} // namespace
} // namespace reelmend::test
