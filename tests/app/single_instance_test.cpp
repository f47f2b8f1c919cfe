// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/single_instance.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

TEST(SingleInstanceTest, SecondLaunchHandsItsFilesToTheFirst) {
    const QString name =
        QStringLiteral("reelmend-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance first(name);
    SingleInstance alone(name + QStringLiteral("-nobody"));
    EXPECT_FALSE(alone.forwardToRunningInstance({"/v/a.avi"})); // nobody runs yet: start normally
    ASSERT_TRUE(first.listen());

    QSignalSpy received(&first, &SingleInstance::filesReceived);
    SingleInstance second(name);
    const QStringList files = {"/prints/one.avi", "/prints/two with space é.avi"};
    EXPECT_TRUE(second.forwardToRunningInstance(files));
    ASSERT_TRUE(received.wait(3000));
    EXPECT_EQ(received.first().first().toStringList(), files);
}

} // namespace
} // namespace reelmend::test
