// SPDX-License-Identifier: GPL-3.0-or-later
// The one test main: a Qt application object exists for every test, as in the product.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
