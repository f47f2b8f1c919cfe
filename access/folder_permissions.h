// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"
#include "platform/folder_access.h"
#include "platform/local_file.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class QSettings;

namespace reelmend {

// The folders remembered across launches, and the folder movies go to. Reading or writing
// beside an AVI goes through here, so access is started on the remembered folder when there is
// one and always stopped again.
class FolderPermissions : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<reelmend::LocalFile> outputFolder READ outputFolder NOTIFY
                   outputFolderChanged)

public:
    // Reads the remembered folders from settings, which must outlive this object.
    FolderPermissions(QSettings& settings, std::shared_ptr<FolderAccess> folderAccess,
                      std::shared_ptr<Dialogs> dialogs, QObject* parent = nullptr);

    static QMap<QString, QByteArray> loadFolderBookmarks(QSettings& settings);
    void saveFolderBookmarks();
    const QMap<QString, QByteArray>& folderBookmarks() const { return folderBookmarks_; }
    // The remembered folder for that folder's key, refreshed when stale; forgotten when gone.
    std::optional<LocalFile> bookmarkedFolderURL(const LocalFile& folder);

    // The folder on which access was started, to be stopped once; nothing when none could be.
    std::optional<LocalFile> beginFolderAccess(const LocalFile& folder);
    void stopFolderAccess(const LocalFile& folder);
    // Runs body with the folder opened around it.
    template <typename Body> auto withFolderAccess(const LocalFile& folder, Body&& body) {
        const std::optional<LocalFile> access = beginFolderAccess(folder);
        struct Stop {
            FolderPermissions* permissions;
            const std::optional<LocalFile>& access;
            ~Stop() {
                if (access) permissions->stopFolderAccess(*access);
            }
        } stop{this, access};
        return body();
    }
    // Access to a single file, for as long as the caller holds it.
    bool startFileAccess(const LocalFile& file) { return folderAccess_->startAccess(file); }
    void stopFileAccess(const LocalFile& file) { folderAccess_->stopAccess(file); }

    // True when the process may write in the folder now (through its remembered permission,
    // if any). Nothing is asked: on this desktop no panel could grant what the file system
    // refuses.
    bool canWriteIn(const LocalFile& folder);

    // Where repaired movies go: one chosen folder, or beside each AVI when none.
    const std::optional<LocalFile>& outputFolder() const { return outputFolder_; }
    void setOutputFolder(std::optional<LocalFile> folder);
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
    std::optional<LocalFile> outputFolder_;
};

} // namespace reelmend
