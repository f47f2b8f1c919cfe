// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/output_folder_listing.h"

#include "engine/output_name.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace reelmend {
// Lists a folder once, sorts the movie names in it by AVI stem into plain and numbered ones, and
// then answers newestMovieFor from that snapshot, so later changes in the folder go unseen once it
// has been listed.
OutputFolderListing::OutputFolderListing(const LocalFile& folder)
    : folder_(folder) {
    const QDir dir(folder.path());
    // listed_ stays false here, which later sends newestMovieFor to ask the file system for the
    // plain name.
    if (!dir.exists() || !dir.isReadable()) return;
    listed_ = true;
    // Names only: the listing keeps the file system's own order and reads no dates yet.
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : names) {
        const std::optional<MovieNameParts> parts =
            movieNameParts(QFile::encodeName(name).toStdString());
        if (!parts) continue;
        const QString stem = QFile::decodeName(QByteArray::fromStdString(parts->aviStem));
        if (parts->kind == MovieNameKind::plain)
            plainStems_.insert(stem);
        else if (!name.startsWith(u'.')) // hidden numbered ones are left out
            numbered_[stem].append(Numbered{name, {}});
    }
    // Dates matter only for choosing between several movies, so a stem with a single numbered
    // movie costs no date read.
    for (QList<Numbered>& movies : numbered_)
        if (movies.size() > 1)
            for (Numbered& movie : movies)
                movie.modified = QFileInfo(dir.filePath(movie.name)).lastModified();
}

std::optional<LocalFile> OutputFolderListing::newestMovieFor(const QString& aviStem) const {
    const QString plainName = QFile::decodeName(
        QByteArray::fromStdString(movieNameFor(QFile::encodeName(aviStem).toStdString())));
    const LocalFile plain = folder_.child(plainName);
    if (plainStems_.contains(aviStem)) return plain;
    if (!listed_) {
        // A folder that may be entered but not listed still answers for the plain name.
        const QFileInfo info(plain.path());
        // exists() follows links and is false for a link whose target is gone; isSymLink() makes
        // such a name count as taken too.
        if (info.exists() || info.isSymLink()) return plain;
        return std::nullopt;
    }
    const auto found = numbered_.constFind(aviStem);
    if (found == numbered_.cend()) return std::nullopt;
    const auto dateOf = [](const Numbered& movie) {
        return movie.modified.isValid() ? movie.modified.toMSecsSinceEpoch()
                                        : std::numeric_limits<qint64>::min();
    };
    const Numbered* newest = &found->front();
    // The strict comparison keeps the first of equals: with dates 100, 300 and 300 the second
    // movie wins. An unreadable date loses to any later one.
    for (const Numbered& movie : *found)
        if (dateOf(movie) > dateOf(*newest)) newest = &movie;
    return folder_.child(newest->name);
}

} // namespace reelmend
