// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/folder_permissions.h"
#include "platform/local_file.h"

#include <QHash>
#include <QList>

namespace reelmend {

// Whether new movies can go beside their AVIs. Each AVI's folder is asked once, however many
// AVIs it holds, and the folders that cannot be written are kept in the order first met, for
// the one message that names them. Lives for one decision: a folder made writable meanwhile is
// only seen by the next check.
class WritableFolderCheck {
public:
    // permissions must outlive the check.
    explicit WritableFolderCheck(FolderPermissions& permissions);

    bool canWriteBeside(const LocalFile& avi);
    const QList<LocalFile>& unwritableFolders() const { return unwritable_; }

private:
    FolderPermissions& permissions_;
    QHash<LocalFile, bool> writable_;
    QList<LocalFile> unwritable_;
};

} // namespace reelmend
