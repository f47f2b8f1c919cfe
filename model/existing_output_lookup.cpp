// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/existing_output_lookup.h"

#include "engine/movie_sample_table.h"
#include "engine/timelapse_repairer.h"
#include "platform/file_urls.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <vector>

namespace reelmend {
namespace {

QUrl childURL(const QUrl& folder, const QString& name) {
    return QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(name));
}

bool isNumberedOutput(const QString& name, const QString& aviStem) {
    return TimelapseRepairer::outputNameKind(name.toStdString(), aviStem.toStdString()) ==
           TimelapseRepairer::OutputNameKind::numbered;
}

} // namespace

ExistingOutputLookup::ExistingOutputLookup(FolderPermissions& permissions)
    : permissions_(permissions) {}

std::optional<QUrl> ExistingOutputLookup::newestExistingOutput(const QUrl& folder,
                                                               const QString& aviStem) {
    const QUrl exact = childURL(folder, aviStem + QStringLiteral("_fixed.mov"));
    if (QFileInfo(exact.toLocalFile()).exists() || QFileInfo(exact.toLocalFile()).isSymLink())
        return exact;

    const QDir dir(folder.toLocalFile());
    if (!dir.exists() || !dir.isReadable()) return std::nullopt;
    // Hidden entries are left out; the listing keeps the file system's own order.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);

    std::vector<QFileInfo> kept;
    for (const QFileInfo& entry : entries)
        if (isNumberedOutput(entry.fileName(), aviStem)) kept.push_back(entry);
    if (kept.empty()) return std::nullopt;

    // Newest first; a date that cannot be read counts as the most distant past.
    const auto dateOf = [](const QFileInfo& info) {
        const QDateTime modified = info.lastModified();
        return modified.isValid() ? modified.toMSecsSinceEpoch()
                                  : std::numeric_limits<qint64>::min();
    };
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const QFileInfo& a, const QFileInfo& b) { return dateOf(a) > dateOf(b); });
    return childURL(folder, kept.front().fileName());
}

std::optional<QUrl>
ExistingOutputLookup::existingOutputURL(const QUrl& aviURL,
                                        const std::optional<QUrl>& preferredFolder) {
    const QString aviStem = baseName(aviURL);

    QList<QUrl> folders;
    if (const std::optional<QUrl> first =
            preferredFolder ? preferredFolder : permissions_.outputFolder())
        folders.append(*first);
    const QUrl own = parentFolderURL(aviURL);
    if (folders.isEmpty() || folderKey(folders.front()) != folderKey(own)) folders.append(own);

    for (const QUrl& folder : folders) {
        const std::optional<QUrl> found = permissions_.withFolderAccess(
            folder, [&] { return newestExistingOutput(folder, aviStem); });
        if (found) return found;
    }
    return std::nullopt;
}

std::optional<FrameLocation> ExistingOutputLookup::lastFrameOf(const QUrl& movie) {
    const std::optional<MovieSample> sample = permissions_.withFolderAccess(
        parentFolderURL(movie), [&] { return lastVideoSample(toFilesystemPath(movie)); });
    if (!sample) return std::nullopt;
    return FrameLocation{movie, static_cast<qint64>(sample->offset),
                         static_cast<qint64>(sample->size)};
}

} // namespace reelmend
