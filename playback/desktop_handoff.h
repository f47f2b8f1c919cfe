// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/folder_permissions.h"
#include "platform/desktop.h"
#include "platform/local_file.h"
#include "platform/scheduler.h"

#include <chrono>
#include <memory>
#include <optional>

namespace reelmend {

// Hands movies to the desktop (the default player, the file manager), with the movie's folder
// opened around it.
class DesktopHandoff {
public:
    // permissions must outlive the handoff.
    DesktopHandoff(FolderPermissions& permissions, std::shared_ptr<Desktop> desktop,
                   std::shared_ptr<Scheduler> scheduler,
                   std::shared_ptr<FolderAccess> folderAccess);

    void openInDefaultPlayer(const LocalFile& movie);
    void revealInFileManager(const LocalFile& movie);

private:
    // Folder access held open for a while after a file was handed to the desktop.
    void handToDesktop(const LocalFile& movie, std::chrono::milliseconds release, bool reveal);

    FolderPermissions& permissions_;
    std::shared_ptr<Desktop> desktop_;
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<FolderAccess> folderAccess_;
};

} // namespace reelmend
