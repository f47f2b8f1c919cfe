// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>

namespace reelmend {

// Builds a fresh dialog from the options for each call, runs it modally and returns the chosen
// URLs, or nullopt when the user cancels. Every option has to be set before exec(), which blocks
// until the dialog closes. A message changes which kind of dialog is shown, so that step needs the
// widget-based dialog in place before it can touch its layout.
std::optional<QList<QUrl>> FileDialogs::runOpenPanel(const OpenPanelOptions& options) {
    QFileDialog dialog(parent_, options.title);
    dialog.setObjectName(QStringLiteral("openPanel"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Folder mode applies only when files are excluded. A request for both gets a file mode, and
    // allowsMultipleSelection counts only there.
    if (options.canChooseDirectories && !options.canChooseFiles) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setFileMode(options.allowsMultipleSelection ? QFileDialog::ExistingFiles
                                                           : QFileDialog::ExistingFile);
    }
    // In Qt's own dialog, ReadOnly turns off renaming and deleting as well as creating folders.
    dialog.setOption(QFileDialog::ReadOnly, !options.canCreateDirectories);
    if (!options.prompt.isEmpty()) dialog.setLabelText(QFileDialog::Accept, options.prompt);
    if (!options.allowedFileExtensions.isEmpty()) {
        QStringList patterns;
        // Both spellings are listed because matching may be case-sensitive: "avi" gives "AVI
        // videos (*.avi *.AVI)".
        for (const QString& extension : options.allowedFileExtensions)
            patterns << QStringLiteral("*.") + extension
                     << QStringLiteral("*.") + extension.toUpper();
        //: %1 is the list of file name patterns.
        dialog.setNameFilters(
            {QCoreApplication::translate("FileDialogs", "AVI videos (%1)").arg(patterns.join(u' ')),
             QCoreApplication::translate("FileDialogs", "All files (*)")});
    }
    if (options.startingDirectory) dialog.setDirectoryUrl(*options.startingDirectory);
    if (!options.message.isEmpty()) {
        // Qt's dialog has no message area: the message goes in a label above the file list,
        // which only the widget-based dialog can show.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        // The widget-based dialog has a grid layout; with any other layout the message is left out
        // and the dialog still opens.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            auto* message = new QLabel(options.message, &dialog);
            message->setWordWrap(true);
            message->setObjectName(QStringLiteral("openPanelMessage"));
            // rowCount() is one past the last row, so the label gets a full-width row of its own
            // and displaces nothing.
            grid->addWidget(message, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedUrls();
}

} // namespace reelmend
