// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/file_intake.h"

#include "platform/file_urls.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace reelmend {

FileIntake::FileIntake(FolderPermissions& permissions, std::shared_ptr<Dialogs> dialogs)
    : permissions_(permissions)
    , dialogs_(std::move(dialogs)) {}

std::optional<QList<QUrl>> FileIntake::chooseFiles() {
    if (!dialogs_) return std::nullopt;
    OpenPanelOptions panel;
    panel.title = QStringLiteral("Choose compatible AVI timelapse videos");
    panel.prompt = QStringLiteral("Add Videos");
    panel.canChooseFiles = true;
    panel.canChooseDirectories = false;
    panel.allowsMultipleSelection = true;
    panel.allowedFileExtensions = {QStringLiteral("avi")};
    return dialogs_->runOpenPanel(panel);
}

std::optional<QList<QUrl>> FileIntake::chooseFolder() {
    if (!dialogs_) return std::nullopt;
    OpenPanelOptions panel;
    panel.title = QStringLiteral("Choose a folder of AVI timelapse videos");
    panel.prompt = QStringLiteral("Add Folder");
    panel.canChooseFiles = false;
    panel.canChooseDirectories = true;
    return dialogs_->runOpenPanel(panel);
}

FileIntake::Expanded FileIntake::expandFolders(const QList<QUrl>& urls) {
    Expanded expanded;
    for (const QUrl& url : urls) {
        const QFileInfo info(url.toLocalFile());
        if (!url.isLocalFile() || !info.isDir()) {
            expanded.urls.append(url);
            continue;
        }
        // Links to folders are not followed, so a link loop cannot trap the walk.
        QStringList found;
        QDirIterator walk(info.absoluteFilePath(), {QStringLiteral("*.avi")},
                          QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                          QDirIterator::Subdirectories);
        const QDir root(info.absoluteFilePath());
        while (walk.hasNext()) {
            const QString path = walk.next();
            const QString relative = root.relativeFilePath(path);
            const QStringList parts = relative.split(u'/');
            const bool hidden = std::any_of(parts.begin(), parts.end(), [](const QString& part) {
                return part.startsWith(u'.');
            });
            if (!hidden && walk.fileInfo().isFile()) found.append(relative);
        }
        if (found.isEmpty()) expanded.foldersWithoutAVIs.append(url);
        std::sort(found.begin(), found.end());
        for (const QString& relative : std::as_const(found))
            expanded.urls.append(QUrl::fromLocalFile(root.filePath(relative)));
    }
    return expanded;
}

FileIntake::Candidates FileIntake::sortCandidates(const QList<QUrl>& urls) {
    Candidates candidates;
    QSet<QString> seen;
    for (const QUrl& url : urls) {
        const QUrl file = standardizedFileURL(url);
        if (seen.contains(file.toLocalFile())) continue;
        seen.insert(file.toLocalFile());
        const QString name = fileName(file);
        const qsizetype dot = name.lastIndexOf(u'.');
        const bool isAVI = dot >= 0 && name.mid(dot + 1).toLower() == QLatin1String("avi");
        (isAVI ? candidates.aviFiles : candidates.rejected).append(file);
    }
    return candidates;
}

QString FileIntake::rejectionDetail(qsizetype rejectedCount) {
    if (rejectedCount == 1)
        return QStringLiteral("The selected file does not end in .avi. "
                              "Choose a compatible AVI timelapse video.");
    return QStringLiteral("This selection included %1 files that do not end in .avi. Only "
                          "compatible AVI timelapse videos can be added.")
        .arg(rejectedCount);
}

QList<QUrl> FileIntake::acceptWritable(
    const QList<QUrl>& aviFiles,
    const std::function<void(const QUrl& avi, const QString& detail)>& refused) {
    QList<QUrl> accepted;
    for (const QUrl& avi : aviFiles) {
        if (permissions_.outputFolder() || permissions_.requestFolderAccess(avi)) {
            accepted.append(avi);
            continue;
        }
        refused(avi, QStringLiteral("Folder access is required when repaired MOV files are saved "
                                    "beside the original AVI."));
    }
    return accepted;
}

} // namespace reelmend
