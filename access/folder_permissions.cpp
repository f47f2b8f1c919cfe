// SPDX-License-Identifier: GPL-3.0-or-later
#include "access/folder_permissions.h"

#include "access/folder_bookmarks_codec.h"
#include "platform/preference_keys.h"

#include <QSettings>

namespace reelmend {

// The stored map is read once, here; afterwards folderBookmarks_ is the working copy and is
// written back whole. dialogs may be null, which only makes chooseOutputFolder return false, but
// folderAccess is used without a test and must be set.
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
    // A missing value comes back as an invalid QVariant, so it fails this test too and gives an
    // empty map.
    if (stored.typeId() != QMetaType::QByteArray) return {};
    return decodeFolderBookmarks(stored.toByteArray());
}

void FolderPermissions::saveFolderBookmarks() {
    settings_.setValue(QLatin1String(preference_keys::folderBookmarks),
                       encodeFolderBookmarks(folderBookmarks_));
}

std::optional<LocalFile> FolderPermissions::bookmarkedFolderURL(const LocalFile& folder) {
    // A folder's key in the stored bookmarks is its path, compared exactly.
    const QString& key = folder.path();
    const auto entry = folderBookmarks_.constFind(key);
    if (entry == folderBookmarks_.constEnd()) return std::nullopt;

    const std::optional<FolderAccess::Resolved> resolved = folderAccess_->resolveToken(*entry);
    if (!resolved) {
        // A token that no longer resolves is dropped from the store at once, so the next lookup
        // for this folder ends at the search above.
        folderBookmarks_.remove(key);
        saveFolderBookmarks();
        return std::nullopt;
    }
    if (resolved->isStale) {
        if (const std::optional<QByteArray> fresh = folderAccess_->makeToken(resolved->path)) {
            // The new token stays under the key that was asked for, even if the folder now
            // resolves to another path; otherwise the next lookup by the old path would miss it.
            // When no new token can be made, the old one is kept and the resolved path is still
            // returned.
            folderBookmarks_.insert(key, *fresh);
            saveFolderBookmarks();
        }
    }
    return resolved->path;
}

std::optional<LocalFile> FolderPermissions::beginFolderAccess(const LocalFile& folder) {
    // The remembered folder is tried first, and a failed start there falls through to the folder
    // as given. The result may therefore differ from the argument, and it is the result that has
    // to be passed to stopFolderAccess.
    if (const std::optional<LocalFile> resolved = bookmarkedFolderURL(folder))
        if (folderAccess_->startAccess(*resolved)) return resolved;
    if (folderAccess_->startAccess(folder)) return folder;
    return std::nullopt;
}

void FolderPermissions::stopFolderAccess(const LocalFile& folder) {
    folderAccess_->stopAccess(folder);
}

bool FolderPermissions::canWriteIn(const LocalFile& folder) {
    // Access is started only as a probe and released at once, so the answer holds for this moment.
    // The lookup behind it can still renew or drop a stored token.
    const std::optional<LocalFile> access = beginFolderAccess(folder);
    if (access) stopFolderAccess(*access);
    return access.has_value();
}

bool FolderPermissions::chooseOutputFolder() {
    if (!dialogs_) return false;

    const std::optional<QList<QUrl>> answer =
        dialogs_->runOpenPanel(OpenPanelOptions::chooseFolderToWriteIn(
            tr("Choose where repaired MOV files will be saved"), tr("Choose Folder"),
            outputFolder_ ? std::optional(outputFolder_->url()) : std::nullopt));
    if (!answer || answer->isEmpty()) return false;

    // The panel offers local folders only; anything else is no choice.
    const std::optional<LocalFile> chosen = LocalFile::fromUrl(answer->front());
    if (!chosen) return false;
    // Without a token the folder is still used, for as long as the process may write there.
    if (const std::optional<QByteArray> token = folderAccess_->makeToken(*chosen)) {
        folderBookmarks_.insert(chosen->path(), *token);
        saveFolderBookmarks();
    }
    // The token is stored before the change is announced, so a handler of outputFolderChanged that
    // opens the folder already finds it.
    setOutputFolder(chosen);
    return true;
}

void FolderPermissions::setOutputFolder(std::optional<LocalFile> folder) {
    // Two empty values compare equal, so clearing an output folder that is not set emits nothing.
    if (outputFolder_ == folder) return;
    outputFolder_ = std::move(folder);
    emit outputFolderChanged();
}

QString FolderPermissions::outputFolderDescription() const {
    if (!outputFolder_) return tr("Beside each original AVI file (default)");
    //: %1 is the folder's path.
    return tr("Custom folder: %1").arg(outputFolder_->path());
}

} // namespace reelmend
