/*
 * Opens the folders the model works in through remembered tokens, asks the user when access cannot
 * be started, and sets where repaired movies go. beginFolderAccess looks a folder up with
 * bookmarkedFolderURL, then falls back to the plain path, and the URL it returns is the one to
 * hand to stopFolderAccess. The panels add tokens to folderBookmarks_, the map the lookups read,
 * and saveFolderBookmarks writes that map out whole after a change.
 */
#include "access_playback/folder_bookmarks_codec.h"
#include "model/app_model.h"
#include "model/file_urls.h"
#include "model/preference_keys.h"

#include <QSettings>

namespace reelmend {
namespace {

// Accepted when the chosen folder is the AVI's folder or one of its parents ("/" holds all).
bool containsFolder(const QString& chosen, const QString& folder) {
    if (folder == chosen) return true;
    // The closing slash keeps the match on whole path components: "/media/clips" holds
    // "/media/clips/old" but not "/media/clips2". The root already ends in one, and a second would
    // make "//", which matches no ordinary path.
    const QString prefix = chosen.endsWith(u'/') ? chosen : chosen + u'/';
    return folder.startsWith(prefix);
}

} // namespace

QMap<QString, QByteArray> AppModel::loadFolderBookmarks(QSettings& defaults) {
    const QVariant stored = defaults.value(QLatin1String(preference_keys::folderBookmarks));
    // A value that was never stored is an invalid QVariant and ends here as an empty map.
    if (stored.typeId() != QMetaType::QByteArray) return {};
    return decodeFolderBookmarks(stored.toByteArray());
}

void AppModel::saveFolderBookmarks() {
    defaults_.setValue(QLatin1String(preference_keys::folderBookmarks),
                       encodeFolderBookmarks(folderBookmarks_));
}

std::optional<QUrl> AppModel::bookmarkedFolderURL(const QUrl& folder) {
    // The key is taken from the folder asked for, not from where its token leads, so a renewed
    // token below replaces the old one under the same key.
    const QString key = folderKey(folder);
    const auto entry = folderBookmarks_.constFind(key);
    if (entry == folderBookmarks_.constEnd()) return std::nullopt;

    const std::optional<FolderAccess::Resolved> resolved =
        services_.folderAccess->resolveToken(*entry);
    // A dead token is removed and the removal saved, so it is not tried again on the next launch.
    if (!resolved) {
        folderBookmarks_.remove(key);
        saveFolderBookmarks();
        return std::nullopt;
    }
    // Failing to renew is not an error: the old token stays and the path it resolved to is still
    // used.
    if (resolved->isStale) {
        if (const std::optional<QByteArray> fresh =
                services_.folderAccess->makeToken(resolved->path)) {
            folderBookmarks_.insert(key, *fresh);
            saveFolderBookmarks();
        }
    }
    return QUrl::fromLocalFile(resolved->path);
}

std::optional<QUrl> AppModel::beginFolderAccess(const QUrl& folder) {
    // A token that resolves is not enough, since starting access may still fail; the folder as
    // given is then tried.
    if (const std::optional<QUrl> resolved = bookmarkedFolderURL(folder))
        if (services_.folderAccess->startAccess(resolved->toLocalFile())) return resolved;
    if (services_.folderAccess->startAccess(folder.toLocalFile())) return folder;
    return std::nullopt;
}

void AppModel::stopFolderAccess(const QUrl& folder) {
    services_.folderAccess->stopAccess(folder.toLocalFile());
}

bool AppModel::requestFolderAccess(const QUrl& fileURL) {
    const QUrl folder = parentFolderURL(fileURL);
    // Folders that can already be opened need no panel. The access was only a test and is released
    // before returning.
    if (const std::optional<QUrl> access = beginFolderAccess(folder)) {
        stopFolderAccess(*access);
        return true;
    }
    if (!services_.dialogs) return false;

    OpenPanelOptions panel;
    panel.title = QStringLiteral("Allow Folder Access");
    panel.message = QStringLiteral(
        "Reelmend needs access to this folder to find, create, play, and reveal repaired MOV files "
        "beside the selected AVI. This permission is remembered for future use.");
    panel.prompt = QStringLiteral("Allow Folder");
    panel.startingDirectory = folder;
    panel.canChooseDirectories = true;
    // A folder created in the panel could not contain the AVI, so creating one is not offered.
    panel.canCreateDirectories = false;
    panel.canChooseFiles = false;
    panel.allowsMultipleSelection = false;
    const std::optional<QList<QUrl>> answer = services_.dialogs->runOpenPanel(panel);
    if (!answer || answer->isEmpty()) return false;

    // containsFolder compares paths as text, so the answer goes through standardizedFileURL first.
    const QUrl chosen = standardizedFileURL(answer->front());
    const QString aviName = fileName(fileURL);
    // For an AVI in "/media/a/clips", both that folder and "/media/a" pass, while
    // "/media/a/clips/old" is refused with an error.
    if (!containsFolder(chosen.toLocalFile(), folder.toLocalFile())) {
        reportError(
            aviName,
            QStringLiteral(
                "Please choose the folder that contains this AVI, or one of its parent folders."),
            false);
        return false;
    }
    const std::optional<QByteArray> token = services_.folderAccess->makeToken(chosen.toLocalFile());
    if (!token) {
        reportError(aviName,
                    QStringLiteral("macOS did not allow Reelmend to save folder access. Please try "
                                   "choosing the folder again."),
                    false);
        return false;
    }
    // The token belongs to the chosen folder but is stored under both keys. If "/media/a" was
    // chosen for an AVI in "/media/a/clips", a later lookup for either folder finds it without
    // another panel.
    folderBookmarks_.insert(folderKey(folder), *token);
    folderBookmarks_.insert(folderKey(chosen), *token);
    saveFolderBookmarks();
    return true;
}

bool AppModel::chooseOutputFolder() {
    dismissBanner();
    setSelectedItemID(std::nullopt);
    if (!services_.dialogs) return false;

    OpenPanelOptions panel;
    panel.title = QStringLiteral("Choose where repaired MOV files will be saved");
    panel.prompt = QStringLiteral("Choose Folder");
    panel.startingDirectory = outputFolder_;
    panel.canChooseDirectories = true;
    panel.canCreateDirectories = true;
    panel.canChooseFiles = false;
    panel.allowsMultipleSelection = false;
    const std::optional<QList<QUrl>> answer = services_.dialogs->runOpenPanel(panel);
    // A cancelled panel leaves the output folder as it was, though the banner and selection are
    // already cleared.
    if (!answer || answer->isEmpty()) return false;

    const QUrl chosen = answer->front();
    // Without a token the folder is still used, for as long as the process may write there.
    if (const std::optional<QByteArray> token =
            services_.folderAccess->makeToken(chosen.toLocalFile())) {
        folderBookmarks_.insert(folderKey(chosen), *token);
        saveFolderBookmarks();
    }
    setOutputFolder(chosen);
    return true;
}

void AppModel::useOriginalFolders() {
    dismissBanner();
    setSelectedItemID(std::nullopt);
    if (isProcessing_) return;

    QSet<QString> asked;
    // A panel may be open in the middle of this loop, so it walks a copy that changes to items_
    // cannot disturb.
    const QList<RepairItem> snapshot = items_;
    for (const RepairItem& item : snapshot) {
        const QString key = folderKey(parentFolderURL(item.inputURL));
        // Each folder is handled once, however many AVIs it holds: three files in two folders
        // bring up two panels at most.
        if (asked.contains(key)) continue;
        asked.insert(key);
        // One refusal ends the whole switch and keeps the current output folder. Tokens granted
        // for earlier folders remain stored.
        if (!requestFolderAccess(item.inputURL)) return;
    }
    setOutputFolder(std::nullopt);
}

QString AppModel::outputFolderDescription() const {
    if (!outputFolder_) return QStringLiteral("Beside each original AVI file (default)");
    return QStringLiteral("Custom folder: ") + outputFolder_->toLocalFile();
}

} // namespace reelmend
