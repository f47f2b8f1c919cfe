// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/freedesktop_desktop.h"
#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// An opener that writes its arguments to a file and exits with the given status.
QString writeOpener(const TempDir& dir, int exitStatus) {
    const std::filesystem::path script = dir / "opener";
    // The stream is a temporary, closed at the end of this statement, so the script is complete
    // before anything runs it. It prints one argument per line.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << (dir / "opened").string()
                          << "\"\nexit " << exitStatus << "\n";
    // A file made by ofstream has no execute permission, and without it the opener could not be
    // started.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return QString::fromStdString(script.string());
}

QString opened(const TempDir& dir) {
    QFile file(QString::fromStdString((dir / "opened").string()));
    // A file that is not there yet reads as empty, so callers can poll for text; trimmed() drops
    // the newline that printf adds.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Runs without a session bus: the address points nowhere, as on a server or in a bare session.
class FreedesktopDesktopTest : public ::testing::Test {
protected:
    FreedesktopDesktopTest() {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/reelmend-test-bus");
    }
    TempDir dir;
    QList<QUrl> failures;
};

TEST_F(FreedesktopDesktopTest, RevealWithoutASessionBusOpensTheContainingFolder) {
    FreedesktopDesktop desktop(writeOpener(dir, 0));
    desktop.setOpenFailedHandler([this](const QUrl& url) { failures << url; });
    const QString movie = QString::fromStdString((dir / "print's movie_fixed.mov").string());
    desktop.reveal(QUrl::fromLocalFile(movie));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened(dir).isEmpty(); }, 10'000));
    // The exact match also shows that the opener got a single argument, since a second would add a
    // line.
    EXPECT_EQ(opened(dir), QString::fromStdString(dir.path().string()));
    // The script writes its file before it exits, so a failure report could still come after the
    // text is seen; this leaves time for it.
    QTest::qWait(50);
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(FreedesktopDesktopTest, AMissingOrFailingOpenerIsReported) {
    const QUrl movie = QUrl::fromLocalFile(QString::fromStdString((dir / "a.mov").string()));
    const struct {
        const char* name;
        QString opener;
    } cases[] = {
        {"no application for the file", writeOpener(dir, 3)},
        {"no opener installed", QStringLiteral("/nonexistent/xdg-open")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture and outlives a case, so a report from the first would
        // otherwise end the second's wait at once.
        failures.clear();
        FreedesktopDesktop desktop(c.opener);
        desktop.setOpenFailedHandler([this](const QUrl& url) { failures << url; });
        desktop.open(movie);
        // One opener starts and exits with 3, the other cannot start at all; both have to reach
        // the same handler with the URL that was asked for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, 10'000));
        EXPECT_EQ(failures, QList<QUrl>{movie});
    }
}

} // namespace
} // namespace reelmend::test
