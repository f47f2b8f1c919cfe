// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/folder_access.h"

namespace reelmend {

// Folder permission on a desktop without a sandbox. A token names a folder's (or a movie file's)
// path together with its device and inode: it fails to resolve when nothing of that kind is at
// the path any more, and it is stale when another one now stands there. Access is what the
// process may do itself.
class DesktopFolderAccess final : public FolderAccess {
public:
    std::optional<QByteArray> makeToken(const LocalFile& path) override;
    std::optional<Resolved> resolveToken(const QByteArray& token) override;
    bool startAccess(const LocalFile& path) override;
    void stopAccess(const LocalFile& path) override;
};

} // namespace reelmend
