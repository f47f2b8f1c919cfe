// SPDX-License-Identifier: GPL-3.0-or-later
// The one test main: a Qt application object exists for every test, as in the product.
#include "platform/translations.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // The texts as the English user reads them, plural forms included.
    reelmend::installTranslations(application, QLocale(QLocale::English));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
