// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_address.h"

#include <gtest/gtest.h>

namespace reelmend {
namespace {

// Puts a table of addresses through `isOpenableWebAddress` as QUrl values: https passes when it
// has a host, plain http passes for the loopback rows, and the other schemes, bare paths and empty
// text are refused.
TEST(WebAddressTest, OnlyHttpsPagesAndLocalTestServersAreOpened) {
    const struct {
        const char* address;
        bool openable;
    } cases[] = {
        {"https://quillbrook.com/privacy", true},
        {"http://127.0.0.1:8080/", true},
        {"http://localhost/", true},
        {"http://quillbrook.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Names the address in a failure, since the rows share one assertion.
        SCOPED_TRACE(c.address);
        EXPECT_EQ(isOpenableWebAddress(QUrl(QString::fromLatin1(c.address))), c.openable);
    }
}

} // namespace
} // namespace reelmend
