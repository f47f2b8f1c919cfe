// SPDX-License-Identifier: GPL-3.0-or-later
// Writes seed inputs for the fuzzers of the stored settings and the update manifest, as the
// application itself stores them and as the maker's host serves them:
//   make_settings_seed_corpus PLAYLISTS_FOLDER MANIFEST_FOLDER BOOKMARKS_FOLDER
#include "access/folder_bookmarks_codec.h"
#include "playback/saved_playlists_codec.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Gives false if the file cannot be opened or fewer bytes go out than were asked for. Opening
// creates or empties the file but makes no folders, so the folder must exist before the program
// runs.
bool write(const QString& folder, const QString& name, const QByteArray& bytes) {
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Two lists that between them cover both shapes of a record: every optional part filled in, and
// those parts left at their defaults.
QList<reelmend::SavedPlaylist> playlists() {
    using namespace reelmend;
    SavedPlaylistItem played;
    played.inputPath = LocalFile(QStringLiteral("/media/card/benchy_0412.avi"));
    played.displayName = QStringLiteral("benchy_0412.avi");
    played.outputPath = LocalFile(QStringLiteral("/media/card/benchy_0412_fixed.mov"));
    played.outputBookmark = QByteArray("RMFT token bytes");
    played.duration = 60.0;
    played.state = PlaybackQueueState::played;
    // No output path, bookmark or duration is set, so the encoder also has to store an item that
    // has not been repaired yet. The ü puts a non-ASCII character through the path and the name.
    SavedPlaylistItem waiting;
    waiting.inputPath = LocalFile(QStringLiteral("/media/card/vase mode ü.avi"));
    waiting.displayName = QStringLiteral("vase mode ü.avi");
    waiting.state = PlaybackQueueState::waiting;
    SavedPlaylist finished;
    // A fixed time in UTC keeps the seed from depending on the clock or time zone of the machine
    // that makes it.
    finished.createdAt = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
    // Ninety seconds on gives 09:01:30 on the same day.
    finished.completedAt = finished.createdAt.addSecs(90);
    finished.isComplete = true;
    finished.items = {played, waiting};
    SavedPlaylist open;
    // Created at 09:00 on 2 December, a day after the finished list, and with no completion time
    // set.
    open.createdAt = finished.createdAt.addDays(1);
    open.items = {waiting};
    return {open, finished};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_settings_seed_corpus PLAYLISTS MANIFEST BOOKMARKS\n");
        return 2;
    }
    const QString playlistsFolder = QString::fromLocal8Bit(argv[1]);
    const QString manifestFolder = QString::fromLocal8Bit(argv[2]);
    const QString bookmarksFolder = QString::fromLocal8Bit(argv[3]);
    // The chain stops at the first write that fails, so later seeds are then not made and the
    // program exits with 1. The "same" manifest carries 1.0.0, the version the manifest fuzzer
    // compares against.
    const bool written =
        write(playlistsFolder, QStringLiteral("two"),
              reelmend::encodeSavedPlaylists(playlists())) &&
        write(playlistsFolder, QStringLiteral("none"), reelmend::encodeSavedPlaylists({})) &&
        write(
            manifestFolder, QStringLiteral("newer"),
            R"({"version":"1.10","download_url":"https://quillbrook.com/reelmend/","message":"Faster repairs"})") &&
        write(manifestFolder, QStringLiteral("same"),
              R"({"version":"1.0.0","download_url":"https://quillbrook.com/get"})") &&
        write(bookmarksFolder, QStringLiteral("two"),
              reelmend::encodeFolderBookmarks(
                  {{QStringLiteral("/media/card"), QByteArray("RMFT token", 10)},
                   {QStringLiteral("/home/me/Prints ü"), QByteArray(40, '\x01')}}));
    return written ? 0 : 1;
}
