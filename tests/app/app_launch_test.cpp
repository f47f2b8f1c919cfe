// SPDX-License-Identifier: GPL-3.0-or-later
#include "playback/saved_playlists_codec.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <QProcess>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;

// The files given to the application at launch, as a file manager gives several, are one batch:
// with Auto play on they form one playlist, as a drop of the same files does.
TEST(AppLaunchTest, SeveralFilesOnTheCommandLineAreOneBatchAndOnePlaylist) {
    TempDir dir;
    fs::create_directories(dir / "config/Quillbrook");
    std::ofstream(dir / "config/Quillbrook/Reelmend.conf")
        << "[General]\nrevealWhenFinished=false\n"; // Auto play and Auto convert as on first use
    // Nothing is really opened: the desktop's opener does nothing, and there is no session bus.
    fs::create_directories(dir / "bin");
    std::ofstream(dir / "bin/xdg-open") << "#!/bin/sh\nexit 0\n";
    fs::permissions(dir / "bin/xdg-open", fs::perms::owner_all);
    QStringList files;
    for (const char* name : {"a.avi", "b.avi", "c.avi"}) {
        writeFile(dir / name, makeAVI({.frames = {tinyJPEG(200), tinyJPEG(200)}}));
        files << QString::fromStdString((dir / name).string());
    }

    QProcess app;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString root = QString::fromStdString(dir.path().string());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", root + "/config");
    environment.insert("TMPDIR", root); // its own single-instance socket
    environment.insert("PATH", root + "/bin:" + environment.value("PATH"));
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    environment.insert("REELMEND_SERVICE_URL", "");
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(REELMEND_APP), QStringList{"--quit-when-done"} + files);
    ASSERT_TRUE(app.waitForFinished(60'000));
    EXPECT_EQ(app.exitCode(), 0);

    for (const char* name : {"a_fixed.mov", "b_fixed.mov", "c_fixed.mov"})
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    QSettings stored(root + "/config/Quillbrook/Reelmend.conf", QSettings::IniFormat);
    const std::optional<QList<SavedPlaylist>> playlists =
        decodeSavedPlaylists(stored.value("savedPlaylists.v1").toByteArray());
    ASSERT_TRUE(playlists);
    ASSERT_EQ(playlists->size(), 1);
    QStringList entries;
    for (const SavedPlaylistItem& entry : playlists->front().items) entries << entry.displayName;
    EXPECT_EQ(entries, (QStringList{"a.avi", "b.avi", "c.avi"}));
}

} // namespace
} // namespace reelmend::test
