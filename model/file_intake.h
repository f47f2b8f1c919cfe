// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/folder_permissions.h"
#include "model/banners.h"
#include "model/earlier_movies.h"
#include "model/existing_output_lookup.h"
#include "model/video_list.h"
#include "platform/dialogs.h"
#include "platform/scheduler.h"
#include "playback/desktop_handoff.h"
#include "playback/playback_queue.h"
#include "playback/saved_playlists.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <memory>
#include <optional>

namespace reelmend {

// Taking files in, one way down: the paths given (from a drop, a panel, the command line),
// folders standing for their AVIs, what is no AVI set aside, each folder listed and checked
// once, one decision per AVI (already listed, repaired before, to repair, or waiting for a
// folder its movie can go to), then the rows, the playback entries and the playlist. Files are
// absolute paths throughout.
class FileIntake {
    Q_DECLARE_TR_FUNCTIONS(FileIntake)

public:
    // What the intake works with; every reference must outlive it.
    struct Parts {
        VideoList& videos;
        Banners& banners;
        FolderPermissions& permissions;
        ExistingOutputLookup& lookup;
        EarlierMovies& earlierMovies;
        PlaybackQueue& playbackQueue;
        SavedPlaylists& playlists;
        DesktopHandoff& handoff;
        std::shared_ptr<Scheduler> scheduler;
        std::shared_ptr<FolderAccess> folderAccess;
        std::shared_ptr<Dialogs> dialogs;
    };

    explicit FileIntake(Parts parts);

    // The AVIs the user picked in the open panel; nothing when cancelled or without dialogs.
    std::optional<QStringList> chooseFiles();
    // The one folder the user picked in a folder panel; nothing when cancelled or without
    // dialogs. Its AVIs are found as for a dropped folder.
    std::optional<QStringList> chooseFolder();

    struct Options {
        bool autoPlay = false;
        bool revealWhenFinished = false;
    };
    struct Outcome {
        std::optional<QUuid> firstItemID; // the batch's first row
        bool madePlaylist = false;
        // AVIs left out because their folder cannot be written and no output folder is
        // chosen, and those folders.
        QStringList waitingForFolder;
        QStringList unwritableFolders;
    };
    // One batch: the paths of one user action.
    Outcome takeIn(const QStringList& paths, Options options);

    // Every folder among paths replaced by the .avi files inside it and its subfolders (any
    // letter case), in name order; names starting with a dot are skipped. Other paths stay.
    struct Expanded {
        QStringList paths;
        QStringList foldersWithoutAVIs;
    };
    static Expanded expandFolders(const QStringList& paths);

    struct Candidates {
        QStringList aviFiles; // standardized, each path once, in the order given
        QStringList rejected; // everything that does not end in .avi
    };
    static Candidates sortCandidates(const QStringList& paths);
    // Why the rejected files were not added.
    static QString rejectionDetail(qsizetype rejectedCount);

private:
    Parts parts_;
};

} // namespace reelmend
