// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/printer_options_dialog.h"

#include "model/app_model.h"
#include "ui/accent_button.h"
#include "ui/fitted_label.h"
#include "ui/sheet_parts.h"
#include "ui/theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace reelmend {
namespace {

// Builds a fixed-width dialog over the model's fetch options and keeps no copy of them itself. The
// "Use Default" button and both check boxes copy the current options, change one field and pass
// the whole set to setOptions, while the folder choice is handed to the model. Data comes back by
// one path only: optionsChanged or outputFolderChanged runs refresh, which reads every shown value
// again. Closing the dialog therefore has nothing to save.
constexpr int kWidth = 460;
// Secondary texts under a check box line up with its text, not its box.
constexpr int kCheckBoxTextIndent = 24;

} // namespace

PrinterOptionsDialog::PrinterOptionsDialog(AppModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    setObjectName(QStringLiteral("printerOptionsSheet"));
    setWindowTitle(tr("Printer Options"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);
    column->addWidget(sheetLabel(tr("Printer Options"), theme::title3(QFont::DemiBold), this));

    // The caption, path and buttons sit in a layout of their own so they stay 4 pixels apart while
    // the blocks of the column are 14 apart. The column takes ownership of it in addLayout.
    auto* folderBlock = new QVBoxLayout;
    folderBlock->setSpacing(4);
    folderBlock->addWidget(
        sheetLabel(tr("Folder for fetched timelapses"), theme::subheadline(QFont::Medium), this));
    // Eliding in the middle keeps both ends of a long path readable, the last folder's name being
    // the part that matters most.
    folder_ = new FittedLabel(Qt::ElideMiddle, 2, this);
    folder_->setObjectName(QStringLiteral("fetchFolderPath"));
    folder_->setFont(theme::subheadline());
    theme::setTextColour(folder_, theme::secondary(palette()));
    folderBlock->addWidget(folder_);
    auto* folderButtons = new QHBoxLayout;
    folderButtons->setSpacing(8);
    auto* choose = new QPushButton(tr("Choose…"), this);
    choose->setObjectName(QStringLiteral("chooseFetchFolderButton"));
    choose->setToolTip(tr("Choose the folder fetched timelapses and their movies go to"));
    folderButtons->addWidget(choose);
    //: Fetched timelapses go to the default folder again.
    useDefault_ = new QPushButton(tr("Use Default"), this);
    useDefault_->setObjectName(QStringLiteral("useDefaultFetchFolderButton"));
    folderButtons->addWidget(useDefault_);
    folderButtons->addStretch();
    folderBlock->addLayout(folderButtons);
    column->addLayout(folderBlock);
    column->addWidget(sheetDivider(this));

    fetchWhenFinished_ = new QCheckBox(tr("Fetch each print's timelapse when it finishes"), this);
    fetchWhenFinished_->setObjectName(QStringLiteral("fetchWhenFinishedSwitch"));
    column->addWidget(fetchWhenFinished_);
    auto* deleteBlock = new QVBoxLayout;
    deleteBlock->setSpacing(2);
    deleteAfterFetch_ = new QCheckBox(tr("Delete from the printer after repair"), this);
    deleteAfterFetch_->setObjectName(QStringLiteral("deleteAfterFetchSwitch"));
    deleteBlock->addWidget(deleteAfterFetch_);
    auto* deleteNote = sheetLabel(tr("Only after the video and its movie are complete and saved."),
                                  theme::caption(), this, {.secondary = true, .wrap = true});
    deleteNote->setObjectName(QStringLiteral("deleteAfterFetchNote"));
    deleteNote->setContentsMargins(kCheckBoxTextIndent, 0, 0, 0);
    // The note is a separate label, so a screen reader that lands on the check box would not read
    // it. Giving the same text as the description ties the two together.
    deleteAfterFetch_->setAccessibleDescription(deleteNote->text());
    deleteBlock->addWidget(deleteNote);
    column->addLayout(deleteBlock);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* done = new AccentButton(tr("Done"), this);
    done->setObjectName(QStringLiteral("printerOptionsDoneButton"));
    // Return presses Done. Accepting only closes the dialog, since the choices were applied as
    // they were made.
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(done);
    column->addLayout(buttons);

    connect(choose, &QPushButton::clicked, this, [this] { model_.chooseFetchFolder(); });
    // Each choice is the model's at once; the sheet shows what the model then holds.
    connect(useDefault_, &QPushButton::clicked, this, [this] {
        // setOptions takes the complete set, so the current values are fetched at the click and
        // only one field is changed. Building a fresh PrinterOptions here would reset the two
        // check boxes' values.
        PrinterOptions options = model_.printers().options();
        // An empty folder is how the options say that no folder of their own was chosen; refresh
        // disables this button in that state.
        options.fetchFolder.clear();
        model_.printers().setOptions(options);
    });
    // toggled also fires when code changes the box, not only on a click, which is why refresh has
    // to block it.
    connect(fetchWhenFinished_, &QCheckBox::toggled, this, [this](bool on) {
        PrinterOptions options = model_.printers().options();
        options.fetchWhenFinished = on;
        model_.printers().setOptions(options);
    });
    connect(deleteAfterFetch_, &QCheckBox::toggled, this, [this](bool on) {
        PrinterOptions options = model_.printers().options();
        options.deleteAfterFetch = on;
        model_.printers().setOptions(options);
    });
    connect(&model_.printers(), &Printers::optionsChanged, this, &PrinterOptionsDialog::refresh);
    // Without a folder of its own, fetching follows the folder chosen for repaired movies.
    connect(&model_.folderPermissions(), &FolderPermissions::outputFolderChanged, this,
            &PrinterOptionsDialog::refresh);
    // Comes last because refresh writes to all four member widgets and they must exist by then. It
    // gives them their first values.
    refresh();
}

// Runs at construction and after each change signal, and rewrites all the widgets whichever option
// changed, so it may be called at any time without harm.
void PrinterOptionsDialog::refresh() {
    const Printers& printers = model_.printers();
    const PrinterOptions& options = printers.options();
    // Shows the folder the printers report as in use, not options.fetchFolder, which is empty
    // while the default applies.
    folder_->setText(printers.fetchFolder());
    useDefault_->setEnabled(!options.fetchFolder.isEmpty());
    // Showing the model's value is not a change by the user.
    const QSignalBlocker fetchBlocker(fetchWhenFinished_);
    fetchWhenFinished_->setChecked(options.fetchWhenFinished);
    // Both blockers last until the function returns. Without them setChecked would emit toggled
    // and send the options back to the model from inside the handling of their own change.
    const QSignalBlocker deleteBlocker(deleteAfterFetch_);
    deleteAfterFetch_->setChecked(options.deleteAfterFetch);
}

} // namespace reelmend
