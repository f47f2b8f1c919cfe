// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

namespace reelmend {

// How an open panel looks and what it lets the user pick.
struct OpenPanelOptions {
    QString title;
    QString message; // shown above the file list where the dialog has no message area
    QString prompt;  // the confirm button
    std::optional<QUrl> startingDirectory;
    bool canChooseDirectories = false;
    bool canCreateDirectories = false;
    bool canChooseFiles = true;
    bool allowsMultipleSelection = false;
    QStringList allowedFileExtensions; // empty: any file
};

// The modal dialogs the model asks the user through.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The URLs chosen, or nothing when the panel was not confirmed.
    virtual std::optional<QList<QUrl>> runOpenPanel(const OpenPanelOptions& options) = 0;
};

} // namespace reelmend
