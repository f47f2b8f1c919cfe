#pragma once

#include "platform/folder_access.h"

namespace reelmend {

// Folder permission on a desktop without a sandbox. A token names the folder's path together
// with its device and inode: it fails to resolve when no folder is at the path any more, and it
// is stale when another folder now stands there. Access is what the process may do itself.
class DesktopFolderAccess final : public FolderAccess {
public:
    std::optional<QByteArray> makeToken(const QString& folderPath) override;
    std::optional<Resolved> resolveToken(const QByteArray& token) override;
    bool startAccess(const QString& path) override;
    void stopAccess(const QString& path) override;
};

} // namespace reelmend
