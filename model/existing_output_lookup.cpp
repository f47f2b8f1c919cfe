// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/existing_output_lookup.h"

#include "platform/file_paths.h"

#include <QUrl>

namespace reelmend {

const OutputFolderListing& ExistingOutputLookup::Batch::listing(const QString& folder) {
    auto found = listings_.constFind(folder);
    if (found == listings_.cend())
        found = listings_.insert(
            folder, permissions_->withFolderAccess(QUrl::fromLocalFile(folder), [&folder] {
                return OutputFolderListing(folder);
            }));
    return *found;
}

std::optional<QString>
ExistingOutputLookup::Batch::existingOutput(const QString& aviPath,
                                            const std::optional<QString>& preferredFolder) {
    const QString stem = paths::baseName(aviPath);
    std::optional<QString> first = preferredFolder;
    if (!first)
        if (const std::optional<QUrl>& output = permissions_->outputFolder())
            first = paths::standardized(output->toLocalFile());
    const QString own = paths::parentFolder(aviPath);
    if (first && *first != own)
        if (std::optional<QString> found = listing(*first).newestMovieFor(stem)) return found;
    return listing(own).newestMovieFor(stem);
}

} // namespace reelmend
