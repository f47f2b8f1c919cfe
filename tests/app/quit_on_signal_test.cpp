// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <QProcess>
#include <QThread>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;

bool hasPartialFile(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().ends_with(".partial")) return true;
    return false;
}

// The desktop app ends on SIGTERM (logout, shutdown), SIGHUP and SIGINT the way Quit does: the
// repair running is cancelled and its unfinished movie removed before the process exits.
TEST(QuitOnSignalTest, SignalDuringARepairQuitsAndLeavesNothingBehind) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        TempDir dir;
        std::filesystem::create_directories(dir / "config/Quillbrook");
        std::ofstream(dir / "config/Quillbrook/Reelmend.conf")
            << "[General]\nautoPlay=false\nrevealWhenFinished=false\n";
        AVISpec spec{.width = 64, .height = 48, .scale = 1, .rate = 30, .frames = {}};
        for (int i = 0; i < 5000; ++i)
            spec.frames.push_back(tinyJPEG(30'000, 64, 48, static_cast<std::uint8_t>(i)));
        const std::filesystem::path avi = dir / "long.avi";
        writeFile(avi, makeAVI(spec));

        QProcess app;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((dir / "config").string()));
        environment.insert("TMPDIR", QString::fromStdString(dir.path().string())); // own socket
        environment.insert("REELMEND_SERVICE_URL", "");
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(REELMEND_APP), {QString::fromStdString(avi.string())});
        ASSERT_TRUE(app.waitForStarted());

        // Signalled the moment the unfinished movie appears.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!hasPartialFile(dir.path()) && std::chrono::steady_clock::now() < deadline &&
               app.state() == QProcess::Running)
            QThread::usleep(200);
        ASSERT_TRUE(hasPartialFile(dir.path())) << "the repair never started";
        ::kill(static_cast<pid_t>(app.processId()), signal);

        ASSERT_TRUE(app.waitForFinished(30'000));
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 0);
        EXPECT_FALSE(hasPartialFile(dir.path()));
        EXPECT_FALSE(std::filesystem::exists(dir / "long_fixed.mov"));
    }
}

} // namespace
} // namespace reelmend::test
