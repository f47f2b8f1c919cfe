// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/local_file.h"

#include <QByteArray>
#include <optional>

namespace reelmend {

// Remembered permission to use a folder: an opaque token made for a folder, which can later be
// resolved to the folder again (or fail, when the folder is gone, or be stale, when the folder
// at that path is no longer the same one), and access that is started and stopped in pairs.
class FolderAccess {
public:
    struct Resolved {
        LocalFile path;
        bool isStale = false; // the token should be made anew from path
    };

    virtual ~FolderAccess() = default;

    // A token for the folder (or file) at path, or nothing when none can be made.
    virtual std::optional<QByteArray> makeToken(const LocalFile& path) = 0;
    // The folder or file a token names, or nothing when it cannot be resolved.
    virtual std::optional<Resolved> resolveToken(const QByteArray& token) = 0;

    // True when the process may now use the folder (or read the file) at path. Every start that
    // succeeded is balanced by one stop on the same path.
    virtual bool startAccess(const LocalFile& path) = 0;
    virtual void stopAccess(const LocalFile& path) = 0;
};

} // namespace reelmend
