// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/action_bar.h"

#include "model/app_model.h"
#include "ui/accent_button.h"
#include "ui/busy_indicator.h"
#include "ui/fitted_label.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace reelmend {

ActionBar::ActionBar(AppModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model) {
    // Two lines, so the status has the width the buttons leave in every language: the status
    // beside the buttons that act on the batch, the note beside the option that starts it.
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    auto* batch = new QHBoxLayout;
    batch->setSpacing(12);
    auto* option = new QHBoxLayout;
    option->setSpacing(12);
    lines->addLayout(batch);
    lines->addLayout(option);

    // A long file name still fits in two lines, its middle shortened only beyond them.
    status_ = new FittedLabel(Qt::ElideMiddle, 2, this);
    status_->setObjectName(QStringLiteral("statusLine"));
    status_->setFont(theme::subheadline(QFont::Medium));
    batch->addWidget(status_, 1, Qt::AlignVCenter);
    busy_ = new BusyIndicator(this);
    busy_->setObjectName(QStringLiteral("busyIndicator"));
    batch->addWidget(busy_, 0, Qt::AlignVCenter);
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    batch->addWidget(cancel_, 0, Qt::AlignVCenter);
    start_ = new AccentButton(QString(), this);
    start_->setObjectName(QStringLiteral("startButton"));
    start_->setSymbol(QStringLiteral("play.fill"));
    QFont startFont = theme::body();
    startFont.setWeight(QFont::DemiBold);
    start_->setFont(startFont);
    start_->setMinimumHeight(QFontMetrics(startFont).height() + 16); // the large control size
    batch->addWidget(start_, 0, Qt::AlignVCenter);

    losslessNote_ = new FittedLabel(Qt::ElideRight, 2, this);
    losslessNote_->setText(tr("Lossless repair • no recompression • originals preserved"));
    losslessNote_->setObjectName(QStringLiteral("losslessNote"));
    losslessNote_->setFont(theme::caption());
    option->addWidget(losslessNote_, 1, Qt::AlignVCenter);
    autoConvert_ = new QCheckBox(tr("Auto convert"), this);
    autoConvert_->setObjectName(QStringLiteral("autoConvertSwitch"));
    autoConvert_->setToolTip(tr("Begin repairing immediately whenever AVI files are added"));
    option->addWidget(autoConvert_, 0, Qt::AlignVCenter);

    connect(cancel_, &QPushButton::clicked, this, [this] { model_.cancelRepairs(); });
    // The option is stored first, so that the automatic start sees the new value.
    connect(autoConvert_, &QCheckBox::toggled, this,
            [this](bool on) { model_.setAutoConvert(on); });
    connect(start_, &QPushButton::clicked, this, [this] { model_.startRepairBatch(); });

    // A main window has no default button of its own: Return is caught for the whole window.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &ActionBar::startFromKeyboard);
    }

    // Any change of a row can change the status line, so the bar follows every one.
    VideoList& videos = model_.videos();
    connect(&videos, &VideoList::dataChanged, this, &ActionBar::refresh);
    connect(&videos, &VideoList::rowsInserted, this, &ActionBar::refresh);
    connect(&videos, &VideoList::rowsRemoved, this, &ActionBar::refresh);
    connect(&videos, &VideoList::modelReset, this, &ActionBar::refresh);
    connect(&model_.repairRun(), &RepairRun::isProcessingChanged, this, &ActionBar::refresh);
    connect(&model_, &AppModel::autoConvertChanged, this, &ActionBar::refresh);
    applyColours();
    refresh();
}

void ActionBar::startFromKeyboard() {
    // Return presses the focused button as Space does; with none focused, Start Repair is the
    // window's default button.
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (focused && focused->window() == window() && focused->isVisible() && focused->isEnabled()) {
        if (auto* tool = qobject_cast<QToolButton*>(focused); tool && tool->menu())
            tool->showMenu();
        else if (auto* push = qobject_cast<QPushButton*>(focused); push && push->menu())
            push->showMenu();
        else
            focused->click();
        return;
    }
    if (start_->isEnabled() && start_->isVisible()) start_->click();
}

void ActionBar::refresh() {
    const bool processing = model_.isProcessing();
    status_->setText(model_.statusLine());
    busy_->setVisible(processing);
    cancel_->setVisible(processing);
    start_->setText(processing ? tr("Repairing…") : tr("Start Repair"));
    start_->setEnabled(!processing && model_.videos().pendingRepairCount() > 0);
    // Showing the model's value is not a change by the user.
    const QSignalBlocker blocker(autoConvert_);
    autoConvert_->setChecked(model_.autoConvert());
}

void ActionBar::applyColours() {
    const QPalette colours = palette();
    theme::setTextColour(losslessNote_, theme::secondary(colours));
}

void ActionBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) applyColours();
    QWidget::changeEvent(event);
}

} // namespace reelmend
