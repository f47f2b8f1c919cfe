// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/folder_permissions.h"
#include "platform/dialogs.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace reelmend {

// The first steps of taking files in: the open panel, sorting what was given into AVIs and the
// rest, and making sure the movies can be written beside each AVI.
class FileIntake {
public:
    // permissions must outlive the intake.
    FileIntake(FolderPermissions& permissions, std::shared_ptr<Dialogs> dialogs);

    // The AVIs the user picked in the open panel; nothing when cancelled or without dialogs.
    std::optional<QList<QUrl>> chooseFiles();
    // The one folder the user picked in a folder panel; nothing when cancelled or without
    // dialogs. Its AVIs are found as for a dropped folder.
    std::optional<QList<QUrl>> chooseFolder();

    // Every folder among urls replaced by the .avi files inside it and its subfolders (any
    // letter case), in name order; names starting with a dot are skipped. Other URLs stay.
    struct Expanded {
        QList<QUrl> urls;
        QList<QUrl> foldersWithoutAVIs;
    };
    static Expanded expandFolders(const QList<QUrl>& urls);

    struct Candidates {
        QList<QUrl> aviFiles; // standardized, each path once, in the order given
        QList<QUrl> rejected; // everything that does not end in .avi
    };
    static Candidates sortCandidates(const QList<QUrl>& urls);
    // Why the rejected files were not added.
    static QString rejectionDetail(qsizetype rejectedCount);

    // The AVIs whose movies can be written: all of them with an output folder, otherwise those
    // whose folder may be used (asking the user where needed). Each refused AVI is handed to
    // refused with the reason.
    QList<QUrl>
    acceptWritable(const QList<QUrl>& aviFiles,
                   const std::function<void(const QUrl& avi, const QString& detail)>& refused);

private:
    FolderPermissions& permissions_;
    std::shared_ptr<Dialogs> dialogs_;
};

} // namespace reelmend
