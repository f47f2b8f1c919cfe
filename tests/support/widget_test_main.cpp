// SPDX-License-Identifier: GPL-3.0-or-later
// The test main for widget tests: a QApplication on the offscreen platform, so no display is
// needed, with a fixed font and style so that sizes do not depend on the machine.
#include "platform/translations.h"

#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A sheet that listens for printers hears loopback only, never the real network; tests that
    // announce printers choose a port of their own.
    qputenv("REELMEND_DISCOVERY_ADDRESS", "127.0.0.1:2021");
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // The texts as the English user reads them, plural forms included.
    reelmend::installTranslations(application, QLocale(QLocale::English));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
