// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/writable_folder_check.h"

namespace reelmend {

// Remembers each folder's answer, so avi files that share a folder lead to a single permission
// query.
WritableFolderCheck::WritableFolderCheck(FolderPermissions& permissions)
    : permissions_(permissions) {}

bool WritableFolderCheck::canWriteBeside(const LocalFile& avi) {
    const LocalFile folder = avi.parent();
    if (const auto known = writable_.constFind(folder); known != writable_.cend()) return *known;
    const bool writable = permissions_.canWriteIn(folder);
    writable_.insert(folder, writable);
    // Reached only on a folder's first lookup, so no folder is listed twice.
    if (!writable) unwritable_.append(folder);
    return writable;
}

} // namespace reelmend
