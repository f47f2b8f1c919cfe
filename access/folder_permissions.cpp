// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/folder_permissions.h"

#include "access/folder_bookmarks_codec.h"
#include "platform/file_urls.h"
#include "platform/preference_keys.h"

#include <QSettings>

namespace reelmend {

FolderPermissions::FolderPermissions(QSettings& settings,
                                     std::shared_ptr<FolderAccess> folderAccess,
                                     std::shared_ptr<Dialogs> dialogs, QObject* parent)
    : QObject(parent)
    , settings_(settings)
    , folderAccess_(std::move(folderAccess))
    , dialogs_(std::move(dialogs))
    , folderBookmarks_(loadFolderBookmarks(settings)) {}

QMap<QString, QByteArray> FolderPermissions::loadFolderBookmarks(QSettings& defaults) {
    const QVariant stored = defaults.value(QLatin1String(preference_keys::folderBookmarks));
    if (stored.typeId() != QMetaType::QByteArray) return {};
    return decodeFolderBookmarks(stored.toByteArray());
}

void FolderPermissions::saveFolderBookmarks() {
    settings_.setValue(QLatin1String(preference_keys::folderBookmarks),
                       encodeFolderBookmarks(folderBookmarks_));
}

std::optional<QUrl> FolderPermissions::bookmarkedFolderURL(const QUrl& folder) {
    const QString key = folderKey(folder);
    const auto entry = folderBookmarks_.constFind(key);
    if (entry == folderBookmarks_.constEnd()) return std::nullopt;

    const std::optional<FolderAccess::Resolved> resolved = folderAccess_->resolveToken(*entry);
    if (!resolved) {
        folderBookmarks_.remove(key);
        saveFolderBookmarks();
        return std::nullopt;
    }
    if (resolved->isStale) {
        if (const std::optional<QByteArray> fresh = folderAccess_->makeToken(resolved->path)) {
            folderBookmarks_.insert(key, *fresh);
            saveFolderBookmarks();
        }
    }
    return QUrl::fromLocalFile(resolved->path);
}

std::optional<QUrl> FolderPermissions::beginFolderAccess(const QUrl& folder) {
    if (const std::optional<QUrl> resolved = bookmarkedFolderURL(folder))
        if (folderAccess_->startAccess(resolved->toLocalFile())) return resolved;
    if (folderAccess_->startAccess(folder.toLocalFile())) return folder;
    return std::nullopt;
}

void FolderPermissions::stopFolderAccess(const QUrl& folder) {
    folderAccess_->stopAccess(folder.toLocalFile());
}

bool FolderPermissions::canWriteIn(const QUrl& folder) {
    const std::optional<QUrl> access = beginFolderAccess(folder);
    if (access) stopFolderAccess(*access);
    return access.has_value();
}

bool FolderPermissions::chooseOutputFolder() {
    if (!dialogs_) return false;

    OpenPanelOptions panel;
    panel.title = tr("Choose where repaired MOV files will be saved");
    panel.prompt = tr("Choose Folder");
    panel.startingDirectory = outputFolder_;
    panel.canChooseDirectories = true;
    panel.canCreateDirectories = true;
    panel.canChooseFiles = false;
    panel.allowsMultipleSelection = false;
    const std::optional<QList<QUrl>> answer = dialogs_->runOpenPanel(panel);
    if (!answer || answer->isEmpty()) return false;

    const QUrl chosen = answer->front();
    // Without a token the folder is still used, for as long as the process may write there.
    if (const std::optional<QByteArray> token = folderAccess_->makeToken(chosen.toLocalFile())) {
        folderBookmarks_.insert(folderKey(chosen), *token);
        saveFolderBookmarks();
    }
    setOutputFolder(chosen);
    return true;
}

void FolderPermissions::setOutputFolder(std::optional<QUrl> folder) {
    if (outputFolder_ == folder) return;
    outputFolder_ = std::move(folder);
    emit outputFolderChanged();
}

QString FolderPermissions::outputFolderDescription() const {
    if (!outputFolder_) return tr("Beside each original AVI file (default)");
    //: %1 is the folder's path.
    return tr("Custom folder: %1").arg(outputFolder_->toLocalFile());
}

} // namespace reelmend
