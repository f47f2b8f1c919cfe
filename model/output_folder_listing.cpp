// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/output_folder_listing.h"

#include "engine/output_name.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

namespace reelmend {
namespace {

const QString kPlainSuffix = QStringLiteral("_fixed.mov");
const QString kNumberedInfix = QStringLiteral("_fixed_");

} // namespace

OutputFolderListing::OutputFolderListing(const QString& folder)
    : folder_(folder) {
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) return;
    listed_ = true;
    // Names only: the listing keeps the file system's own order and reads no dates yet.
    const QStringList names = dir.entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : names) {
        if (name.endsWith(kPlainSuffix)) plainStems_.insert(name.chopped(kPlainSuffix.size()));
        // A number holds no "_fixed_", so only the last one can start a numbered name's tail.
        const qsizetype infix = name.lastIndexOf(kNumberedInfix);
        if (infix < 0 || name.startsWith(u'.')) continue;
        const QString stem = name.left(infix);
        if (movieNameKind(name.toStdString(), stem.toStdString()) == MovieNameKind::numbered)
            numbered_[stem].append(Numbered{name, {}});
    }
    for (QList<Numbered>& movies : numbered_)
        if (movies.size() > 1)
            for (Numbered& movie : movies)
                movie.modified = QFileInfo(dir.filePath(movie.name)).lastModified();
}

std::optional<QString> OutputFolderListing::newestMovieFor(const QString& aviStem) const {
    const QDir dir(folder_);
    if (plainStems_.contains(aviStem)) return dir.filePath(aviStem + kPlainSuffix);
    if (!listed_) {
        // A folder that may be entered but not listed still answers for the plain name.
        const QString plain = dir.filePath(aviStem + kPlainSuffix);
        const QFileInfo info(plain);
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
    for (const Numbered& movie : *found)
        if (dateOf(movie) > dateOf(*newest)) newest = &movie;
    return dir.filePath(newest->name);
}

} // namespace reelmend
