// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/folder_permissions.h"
#include "model/repair_item.h"

#include <QString>
#include <QUrl>
#include <optional>

namespace reelmend {

// Earlier repairs of an AVI, found by the repair engine's naming: "<name>_fixed.mov" first,
// otherwise the newest "<name>_fixed_<n>.mov", in the output folder and then beside the AVI.
class ExistingOutputLookup {
public:
    // permissions must outlive the lookup.
    explicit ExistingOutputLookup(FolderPermissions& permissions);

    // Looks in preferredFolder (or the output folder when none is given), then the AVI's own.
    std::optional<QUrl>
    existingOutputURL(const QUrl& aviURL,
                      const std::optional<QUrl>& preferredFolder = std::nullopt);
    // Where the last frame of an earlier movie lies; nothing when the movie cannot be read.
    std::optional<FrameLocation> lastFrameOf(const QUrl& movie);
    // The earlier movie of that base name (the AVI's name without extension) in one folder.
    static std::optional<QUrl> newestExistingOutput(const QUrl& folder, const QString& aviStem);

private:
    FolderPermissions& permissions_;
};

} // namespace reelmend
