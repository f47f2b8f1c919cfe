// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/output_folder_box.h"

#include "model/app_model.h"
#include "platform/platform_words.h"
#include "ui/fitted_label.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace reelmend {
// Shows the model's output folder and the two follow-up options, and keeps no copy of them. Clicks
// and toggles call the model. Its change signals lead back to refresh, which reads every shown
// value again, so the controls follow the model whether the change began here or elsewhere. The
// constructor ends with applyColours and refresh because several widgets are made without a text,
// picture or state. A palette change runs applyColours alone, as it alters no values.
OutputFolderBox::OutputFolderBox(AppModel& model, QWidget* parent)
    : RoundedPanel(parent)
    , model_(model) {
    setObjectName(QStringLiteral("outputFolderBox"));
    setRadius(12);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 14, 14, 14);
    row->setSpacing(12);

    icon_ = new QLabel(this);
    row->addWidget(icon_, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* heading = new QLabel(tr("Save repaired MOV files"), this);
    heading->setFont(theme::subheadline(QFont::Medium));
    texts->addWidget(heading, 0, Qt::AlignLeft);
    // Eliding in the middle keeps both the start and the end of a long description readable.
    description_ = new FittedLabel(Qt::ElideMiddle, 2, this);
    description_->setObjectName(QStringLiteral("outputFolderDescription"));
    description_->setFont(theme::caption());
    texts->addWidget(description_);
    // The texts are the only part of the row with a stretch factor, so they take the spare width.
    row->addLayout(texts, 1);
    row->setAlignment(texts, Qt::AlignVCenter);

    row->addSpacing(12);

    // Stacked, so that with a folder chosen both buttons still fit the window's width.
    auto* folderButtons = new QVBoxLayout;
    folderButtons->setSpacing(6);
    useOriginalFolders_ = new QPushButton(tr("Use Original Folders"), this);
    useOriginalFolders_->setObjectName(QStringLiteral("useOriginalFoldersButton"));
    folderButtons->addWidget(useOriginalFolders_);
    // Made without a caption, since the wording depends on whether a folder is chosen; refresh
    // sets it.
    chooseFolder_ = new QPushButton(this);
    chooseFolder_->setObjectName(QStringLiteral("chooseFolderButton"));
    folderButtons->addWidget(chooseFolder_);
    row->addLayout(folderButtons);
    row->setAlignment(folderButtons, Qt::AlignVCenter);

    auto* switches = new QWidget(this);
    switches->setMinimumWidth(165);
    auto* switchStack = new QVBoxLayout(switches);
    switchStack->setContentsMargins(0, 0, 0, 0);
    switchStack->setSpacing(7);
    revealWhenFinished_ = new QCheckBox(tr("Reveal when finished"), switches);
    revealWhenFinished_->setObjectName(QStringLiteral("revealWhenFinishedSwitch"));
    switchStack->addWidget(revealWhenFinished_, 0, Qt::AlignLeft);
    autoPlay_ = new QCheckBox(tr("Auto play"), switches);
    autoPlay_->setObjectName(QStringLiteral("autoPlaySwitch"));
    autoPlay_->setToolTip(platform_words::text(platform_words::autoPlayTooltip));
    switchStack->addWidget(autoPlay_, 0, Qt::AlignLeft);
    row->addWidget(switches, 0, Qt::AlignVCenter);

    connect(useOriginalFolders_, &QPushButton::clicked, this,
            [this] { model_.useOriginalFolders(); });
    connect(chooseFolder_, &QPushButton::clicked, this, [this] { model_.chooseOutputFolder(); });
    // The option is stored first, so that what follows sees the new value.
    connect(revealWhenFinished_, &QCheckBox::toggled, this,
            [this](bool on) { model_.setRevealWhenFinished(on); });
    connect(autoPlay_, &QCheckBox::toggled, this, [this](bool on) { model_.setAutoPlay(on); });

    connect(&model_.folderPermissions(), &FolderPermissions::outputFolderChanged, this,
            &OutputFolderBox::refresh);
    connect(&model_.repairRun(), &RepairRun::isProcessingChanged, this, &OutputFolderBox::refresh);
    // The loop works because both signals have the same pointer type; one with other parameters
    // would need its own connect.
    for (const auto signal : {&AppModel::revealWhenFinishedChanged, &AppModel::autoPlayChanged})
        connect(&model_, signal, this, &OutputFolderBox::refresh);
    applyColours();
    refresh();
}

// With no folder and no run going, only the enabled "Choose Another Folder…" button shows. With a
// folder chosen during a run, both buttons show but are disabled, so the destination can't be
// changed from here until processing ends.
void OutputFolderBox::refresh() {
    const bool hasFolder = model_.folderPermissions().outputFolder().has_value();
    const bool idle = !model_.isProcessing();
    description_->setText(model_.folderPermissions().outputFolderDescription());
    useOriginalFolders_->setVisible(hasFolder);
    useOriginalFolders_->setEnabled(idle);
    chooseFolder_->setText(hasFolder ? tr("Change Folder…") : tr("Choose Another Folder…"));
    chooseFolder_->setEnabled(idle);
    // Showing the model's value is not a change by the user.
    const QSignalBlocker revealBlocker(revealWhenFinished_);
    // Without the blocker, setChecked would emit toggled on a change and send the value back to
    // the model's setter. Both blockers last until the function returns.
    revealWhenFinished_->setChecked(model_.revealWhenFinished());
    const QSignalBlocker autoPlayBlocker(autoPlay_);
    autoPlay_->setChecked(model_.autoPlay());
}

// The fill, the icon's pixels and the text colour are computed from the palette as it is now, so
// they don't follow a later palette unless this runs again.
void OutputFolderBox::applyColours() {
    const QPalette colours = palette();
    setFill(theme::withOpacity(theme::secondary(colours), 0.06));
    // The icon is as tall as a line of the title font, so it scales with the text.
    const int size = QFontMetrics(theme::title3()).height();
    icon_->setPixmap(iconPixmap(QStringLiteral("folder.badge.plus"), theme::accent(colours), size,
                                devicePixelRatioF()));
    theme::setTextColour(description_, theme::secondary(colours));
}

void OutputFolderBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) applyColours();
    RoundedPanel::changeEvent(event);
}

} // namespace reelmend
