// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/share_dialog.h"

#include "model/app_model.h"
#include "ui/accent_button.h"
#include "ui/sheet_parts.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>

namespace reelmend {
namespace {

// Asks for the length, end hold and size of a shared video, starting from the options the model
// holds. The choices live only in the widgets: options() reads them back, for the preview after
// each change and for makeShare() when the button is clicked. The source name, the preview and the
// output name come from the model. The output name is looked up once, while the preview follows
// the choices.
constexpr int kWidth = 440;

} // namespace

ShareDialog::ShareDialog(AppModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    setObjectName(QStringLiteral("shareDialog"));
    setWindowTitle(tr("Share Video"));
    setFixedWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);

    column->addWidget(sheetLabel(tr("Share Video"), theme::title3(QFont::DemiBold), this));
    // With no share source the name is left empty instead of being dereferenced.
    auto* intro =
        sheetLabel(tr("Makes a small MP4 of %1 that phones, messengers and video sites take.")
                       .arg(model_.shareSource() ? model_.shareSource()->fileName() : QString()),
                   theme::body(), this, {.secondary = true, .wrap = true});
    intro->setObjectName(QStringLiteral("shareIntro"));
    column->addWidget(intro);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    length_ = new QComboBox(this);
    length_->setObjectName(QStringLiteral("shareLength"));
    // The item's data carries the value: 0 stands for no set length and becomes nullopt in
    // options().
    length_->addItem(tr("Whole print"), 0);
    for (const int seconds : {60, 30, 15})
        //: The length of the shared video, in seconds.
        length_->addItem(tr("%n seconds", nullptr, seconds), seconds);
    form->addRow(tr("Length:"), length_);
    hold_ = new QDoubleSpinBox(this);
    hold_->setObjectName(QStringLiteral("shareHold"));
    // Range and decimals must be in place before showOptions(), because setValue() clamps to the
    // range and rounds to the decimals.
    hold_->setRange(0, ShareOptions::kLongestHoldSeconds);
    hold_->setSingleStep(0.5);
    hold_->setDecimals(1);
    //: After a number of seconds.
    hold_->setSuffix(tr(" s"));
    form->addRow(tr("Hold the finished print:"), hold_);
    size_ = new QComboBox(this);
    size_->setObjectName(QStringLiteral("shareSize"));
    size_->addItem(tr("1080 lines (Full HD)"), 1080);
    size_->addItem(tr("720 lines (HD)"), 720);
    form->addRow(tr("Size:"), size_);
    column->addLayout(form);
    preview_ = sheetLabel(QString(), theme::subheadline(), this, {.secondary = true, .wrap = true});
    preview_->setObjectName(QStringLiteral("sharePreview"));
    column->addWidget(preview_);
    name_ = sheetLabel(QString(), theme::subheadline(), this, {.secondary = true, .wrap = true});
    name_->setObjectName(QStringLiteral("shareOutputName"));
    column->addWidget(name_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("shareCancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* make = new AccentButton(tr("Make MP4"), this);
    make->setObjectName(QStringLiteral("makeShareButton"));
    make->setDefault(true);
    // The model closes the sheet as the share begins.
    connect(make, &QPushButton::clicked, this, [this] { model_.makeShare(options()); });
    buttons->addWidget(make);
    column->addLayout(buttons);

    // The widgets are filled before their signals are connected, so the preview is worked out once
    // here and not again for each widget that changes.
    showOptions(model_.shareOptions());
    showPreview();
    showOutputName();
    connect(length_, &QComboBox::currentIndexChanged, this, &ShareDialog::showPreview);
    connect(hold_, &QDoubleSpinBox::valueChanged, this, &ShareDialog::showPreview);
    connect(size_, &QComboBox::currentIndexChanged, this, &ShareDialog::showPreview);
}

void ShareDialog::showPreview() {
    const QLocale locale;
    const std::optional<SharePreview> preview = model_.sharePreview(options());
    if (preview) {
        // Short lengths keep one decimal and longer ones none: 7.46 shows as 7.5, and 30.2 as 30.
        const double seconds = preview->seconds;
        // tr() takes its plural count as an int, so a larger frame count is capped at INT_MAX
        // before the cast.
        const auto frames = static_cast<int>(std::min<std::size_t>(preview->sourceFrames, INT_MAX));
        //: What the MP4 will be: %1 its length in seconds, %Ln the frames it is made from,
        //: %2 its height in lines, as "about 30 s from 1,800 frames, 1080 lines".
        preview_->setText(tr("About %1 s from %Ln frame(s), %2 lines", nullptr, frames)
                              .arg(locale.toString(seconds, 'f', seconds < 10 ? 1 : 0),
                                   QString::number(preview->lines)));
    }
    // Without a preview the label keeps its old text but is hidden, so nothing outdated shows.
    preview_->setVisible(preview.has_value());
}

void ShareDialog::showOutputName() {
    // The name does not follow the choices: looked up once, as the sheet opens.
    const std::optional<AppModel::ShareOutputName> name = model_.shareOutputName();
    // The label appears only when a name was found and it differs from the first choice; with no
    // name, or with the first choice free, it stays hidden.
    const bool taken = name && name->fileName != name->firstChoice;
    if (taken)
        //: %1 is the MP4's usual name, %2 the name it gets instead.
        name_->setText(
            tr("“%1” is taken, so the MP4 will be “%2”.").arg(name->firstChoice, name->fileName));
    name_->setVisible(taken);
}

// findData() gives -1 for a value not in the list, and max() turns that into the first entry. A
// length of 30 selects index 2, while 45 falls back to the whole print; an unlisted height falls
// back to 1080.
void ShareDialog::showOptions(const ShareOptions& options) {
    length_->setCurrentIndex(std::max(0, length_->findData(options.lengthSeconds.value_or(0))));
    hold_->setValue(options.holdSeconds);
    size_->setCurrentIndex(std::max(0, size_->findData(options.maxHeight)));
}

// The reverse of showOptions(): a length of 0 becomes nullopt, and other lengths are passed on in
// seconds.
ShareOptions ShareDialog::options() const {
    ShareOptions chosen;
    const int seconds = length_->currentData().toInt();
    chosen.lengthSeconds = seconds == 0 ? std::nullopt : std::optional(seconds);
    chosen.holdSeconds = hold_->value();
    chosen.maxHeight = size_->currentData().toInt();
    return chosen;
}

} // namespace reelmend
