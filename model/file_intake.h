// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/folder_permissions.h"
#include "model/banners.h"
#include "model/earlier_movies.h"
#include "model/existing_output_lookup.h"
#include "model/video_list.h"
#include "platform/dialogs.h"
#include "platform/local_file.h"
#include "platform/scheduler.h"
#include "playback/desktop_handoff.h"
#include "playback/playback_queue.h"
#include "playback/saved_playlists.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <memory>
#include <optional>

namespace reelmend {

// Taking files in, one way down: the files given (from a drop, a panel, the command line),
// folders standing for their AVIs, what is no AVI set aside, each folder listed and checked
// once, one decision per AVI (already listed, repaired before, to repair, or waiting for a
// folder its movie can go to), then the rows, the playback entries and the playlist.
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

    // The AVIs the user picked in the open panel, as the panel names them; nothing when
    // cancelled or without dialogs.
    std::optional<QList<QUrl>> chooseFiles();
    // The one folder the user picked in a folder panel; nothing when cancelled or without
    // dialogs. Its AVIs are found as for a dropped folder.
    std::optional<QList<QUrl>> chooseFolder();

    struct Options {
        bool autoPlay = false;
        bool revealWhenFinished = false;
    };
    struct Outcome {
        std::optional<QUuid> firstItemID; // the batch's first row
        bool madePlaylist = false;
        // AVIs left out because their folder cannot be written and no output folder is
        // chosen, and those folders.
        QList<LocalFile> waitingForFolder;
        QList<LocalFile> unwritableFolders;
    };
    // One batch: the files of one user action. notLocal holds what the action named that is
    // no file on this computer (an address, as shown to the user); it is refused by name.
    Outcome takeIn(const QList<LocalFile>& files, Options options,
                   const QStringList& notLocal = {});

    // Every folder among files replaced by the .avi files inside it and its subfolders (any
    // letter case), in name order; names starting with a dot are skipped. Other files stay.
    struct Expanded {
        QList<LocalFile> files;
        QList<LocalFile> foldersWithoutAVIs;
    };
    static Expanded expandFolders(const QList<LocalFile>& files);

    struct Candidates {
        QList<LocalFile> aviFiles; // each file once, in the order given
        QList<LocalFile> rejected; // everything that does not end in .avi
    };
    static Candidates sortCandidates(const QList<LocalFile>& files);
    // Why the rejected files were not added.
    static QString rejectionDetail(qsizetype rejectedCount);

private:
    struct Decision;
    // Says what was given but cannot be added: folders without AVIs, files that are no AVI,
    // what is no file on this computer.
    void reportLeftOut(const QList<LocalFile>& foldersWithoutAVIs, const QList<LocalFile>& rejected,
                       const QStringList& notLocal);
    // One decision per AVI: already listed, repaired before, or to repair; those whose new
    // movie has no folder to go to wait for one, in outcome.
    QList<Decision> decide(const QList<LocalFile>& aviFiles, Outcome& outcome);
    // The rows (the new ones in one insertion), the playback entries and the playlist. Returns
    // the decisions that reuse an earlier movie.
    QList<const Decision*> addRows(const QList<Decision>& accepted, Options options,
                                   Outcome& outcome);
    // The banner naming the reused movies, and their reveal.
    void announceReused(const QList<const Decision*>& reused, Options options);

    Parts parts_;
};

} // namespace reelmend
