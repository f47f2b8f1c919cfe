// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/existing_output_lookup.h"

namespace reelmend {

// Finds an AVI's earlier movie in folder listings that are read on first use and kept for the
// batch.
const OutputFolderListing& ExistingOutputLookup::Batch::listing(const LocalFile& folder) {
    auto found = listings_.constFind(folder);
    if (found == listings_.cend())
        found = listings_.insert(folder, permissions_->withFolderAccess(folder, [&folder] {
            return OutputFolderListing(folder);
        }));
    // The reference points into the hash, so it must be used before another folder is inserted.
    return *found;
}

std::optional<LocalFile>
ExistingOutputLookup::Batch::existingOutput(const LocalFile& avi,
                                            const std::optional<LocalFile>& preferredFolder) {
    const QString stem = avi.baseName();
    const std::optional<LocalFile> first =
        preferredFolder ? preferredFolder : permissions_->outputFolder();
    const LocalFile own = avi.parent();
    // When both folders are the same, one search is enough; without a match in the first, the
    // AVI's own folder decides.
    if (first && *first != own)
        if (std::optional<LocalFile> found = listing(*first).newestMovieFor(stem)) return found;
    return listing(own).newestMovieFor(stem);
}

} // namespace reelmend
