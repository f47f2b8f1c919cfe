// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace reelmend {

// How an open panel looks and what it lets the user pick. The named panels below are the
// ones the app shows; the texts come translated from their callers.
struct OpenPanelOptions {
    // Several files, with one of the extensions.
    static OpenPanelOptions chooseFiles(QString title, QString prompt, QStringList extensions);
    // One folder to read from.
    static OpenPanelOptions chooseFolder(QString title, QString prompt);
    // One folder to write in, which may also be made in the panel; it opens at start.
    static OpenPanelOptions chooseFolderToWriteIn(QString title, QString prompt,
                                                  std::optional<QUrl> start);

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

inline OpenPanelOptions OpenPanelOptions::chooseFiles(QString title, QString prompt,
                                                      QStringList extensions) {
    OpenPanelOptions panel;
    panel.title = std::move(title);
    panel.prompt = std::move(prompt);
    panel.canChooseFiles = true;
    panel.allowsMultipleSelection = true;
    panel.allowedFileExtensions = std::move(extensions);
    return panel;
}

inline OpenPanelOptions OpenPanelOptions::chooseFolder(QString title, QString prompt) {
    OpenPanelOptions panel;
    panel.title = std::move(title);
    panel.prompt = std::move(prompt);
    panel.canChooseFiles = false;
    panel.canChooseDirectories = true;
    return panel;
}

inline OpenPanelOptions OpenPanelOptions::chooseFolderToWriteIn(QString title, QString prompt,
                                                                std::optional<QUrl> start) {
    OpenPanelOptions panel = chooseFolder(std::move(title), std::move(prompt));
    panel.canCreateDirectories = true;
    panel.startingDirectory = std::move(start);
    return panel;
}

// The modal dialogs the model asks the user through.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The URLs chosen, or nothing when the panel was not confirmed.
    virtual std::optional<QList<QUrl>> runOpenPanel(const OpenPanelOptions& options) = 0;
};

} // namespace reelmend
