// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_search_field.h"
#include "help/help_search.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

TEST(HelpSearchFieldTest, WordsThatMatchNoTopicAreSaidToMatchNone) {
    HelpTopicNotifier notifier;
    HelpSearchField field(notifier);
    field.show();
    auto* query = field.findChild<QLineEdit*>("helpSearchField");
    auto* results = field.findChild<QListWidget*>("helpSearchResults");
    auto* noMatch = field.findChild<QLabel*>("helpSearchNoMatch");
    ASSERT_TRUE(query && results && noMatch);

    query->setText("zebra stripes");
    EXPECT_FALSE(results->isVisible());
    EXPECT_TRUE(noMatch->isVisible());
    EXPECT_EQ(noMatch->text(), "No help topics match “zebra stripes”.");

    query->setText("vlc");
    EXPECT_TRUE(results->isVisible());
    EXPECT_FALSE(noMatch->isVisible());
    query->clear();
    EXPECT_FALSE(noMatch->isVisible());
}

} // namespace
} // namespace reelmend::test
