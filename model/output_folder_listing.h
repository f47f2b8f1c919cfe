// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/local_file.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace reelmend {

// One listing of a folder, kept for the earlier movies in it: which AVIs (by their name
// without extension) have a movie of the plain name, and which have numbered ones, with their
// dates. Asking about many AVIs of one folder then costs one listing, not one per AVI.
class OutputFolderListing {
public:
    // Lists the folder now; an unreadable or missing folder lists as empty.
    explicit OutputFolderListing(const LocalFile& folder);

    // The earlier movie of that AVI base name: "<stem>_fixed.mov" first, otherwise the newest
    // "<stem>_fixed_<n>.mov" (hidden ones left out; a date that cannot be read counts as the
    // most distant past; of equal dates, the first listed).
    std::optional<LocalFile> newestMovieFor(const QString& aviStem) const;

private:
    struct Numbered {
        QString name;
        QDateTime modified;
    };

    LocalFile folder_;
    bool listed_ = false;
    QSet<QString> plainStems_;
    QHash<QString, QList<Numbered>> numbered_; // by stem, in listing order
};

} // namespace reelmend
