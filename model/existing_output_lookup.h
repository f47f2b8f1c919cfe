// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/folder_permissions.h"
#include "model/output_folder_listing.h"

#include <QHash>
#include <QString>
#include <optional>

namespace reelmend {

// Earlier repairs of AVIs, found by the engine's naming: "<name>_fixed.mov" first, otherwise
// the newest "<name>_fixed_<n>.mov", in the output folder and then beside the AVI.
class ExistingOutputLookup {
public:
    // What one batch of AVIs sees: each folder is listed once, the first time it is asked
    // about, with access to it opened around the listing.
    class Batch {
    public:
        // Looks in preferredFolder (or the output folder when none is given), then the AVI's
        // own folder.
        std::optional<LocalFile>
        existingOutput(const LocalFile& avi,
                       const std::optional<LocalFile>& preferredFolder = std::nullopt);

    private:
        friend class ExistingOutputLookup;
        explicit Batch(FolderPermissions& permissions)
            : permissions_(&permissions) {}
        const OutputFolderListing& listing(const LocalFile& folder);

        FolderPermissions* permissions_;
        QHash<LocalFile, OutputFolderListing> listings_;
    };

    // permissions must outlive the lookup and its batches.
    explicit ExistingOutputLookup(FolderPermissions& permissions)
        : permissions_(permissions) {}

    Batch batch() { return Batch(permissions_); }
    // One AVI on its own.
    std::optional<LocalFile>
    existingOutput(const LocalFile& avi,
                   const std::optional<LocalFile>& preferredFolder = std::nullopt) {
        return batch().existingOutput(avi, preferredFolder);
    }
    // The earlier movie of that base name (the AVI's name without extension) in one folder.
    static std::optional<LocalFile> newestExistingOutput(const LocalFile& folder,
                                                         const QString& aviStem) {
        return OutputFolderListing(folder).newestMovieFor(aviStem);
    }

private:
    FolderPermissions& permissions_;
};

} // namespace reelmend
