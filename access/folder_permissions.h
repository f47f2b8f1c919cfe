// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"
#include "platform/folder_access.h"
#include "platform/optional_metatypes.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QSettings;

namespace reelmend {

// The folders remembered across launches, and the folder movies go to. Reading or writing
// beside an AVI goes through here, so access is started on the remembered folder when there is
// one and always stopped again.
class FolderPermissions : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<QUrl> outputFolder READ outputFolder NOTIFY outputFolderChanged)

public:
    // Reads the remembered folders from settings, which must outlive this object.
    FolderPermissions(QSettings& settings, std::shared_ptr<FolderAccess> folderAccess,
                      std::shared_ptr<Dialogs> dialogs, QObject* parent = nullptr);

    static QMap<QString, QByteArray> loadFolderBookmarks(QSettings& settings);
    void saveFolderBookmarks();
    const QMap<QString, QByteArray>& folderBookmarks() const { return folderBookmarks_; }
    // The remembered folder for that folder's key, refreshed when stale; forgotten when gone.
    std::optional<QUrl> bookmarkedFolderURL(const QUrl& folder);

    // The URL on which access was started, to be stopped once; nothing when none could be.
    std::optional<QUrl> beginFolderAccess(const QUrl& folder);
    void stopFolderAccess(const QUrl& folder);
    // Runs body with the folder opened around it.
    template <typename Body> auto withFolderAccess(const QUrl& folder, Body&& body) {
        const std::optional<QUrl> access = beginFolderAccess(folder);
        struct Stop {
            FolderPermissions* permissions;
            const std::optional<QUrl>& access;
            ~Stop() {
                if (access) permissions->stopFolderAccess(*access);
            }
        } stop{this, access};
        return body();
    }
    // Access to a single file, for as long as the caller holds it.
    bool startFileAccess(const QUrl& file) {
        return folderAccess_->startAccess(file.toLocalFile());
    }
    void stopFileAccess(const QUrl& file) { folderAccess_->stopAccess(file.toLocalFile()); }

    // True when the process may write in the folder now (through its remembered permission,
    // if any). Nothing is asked: on this desktop no panel could grant what the file system
    // refuses.
    bool canWriteIn(const QUrl& folder);

    // Where repaired movies go: one chosen folder, or beside each AVI when none.
    const std::optional<QUrl>& outputFolder() const { return outputFolder_; }
    void setOutputFolder(std::optional<QUrl> folder);
    // Asks for a folder with the open panel; true when one was chosen and is now the output.
    bool chooseOutputFolder();
    QString outputFolderDescription() const;

signals:
    void outputFolderChanged();

private:
    QSettings& settings_;
    std::shared_ptr<FolderAccess> folderAccess_;
    std::shared_ptr<Dialogs> dialogs_;
    QMap<QString, QByteArray> folderBookmarks_;
    std::optional<QUrl> outputFolder_;
};

} // namespace reelmend
