// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/update_notice_view.h"

#include "model/app_model.h"
#include "ui/accent_button.h"
#include "ui/fitted_label.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace reelmend {

// Builds the update strip and keeps it in step with the model's update checker. The buttons only
// call the checker; the strip itself changes when the checker emits availableUpdateChanged, which
// leads to refresh. That method decides visibility, fills the texts and tints the icons, and it
// also runs once at the end of construction, since the signal tells only of later changes. A
// palette change takes the same path.
UpdateNoticeView::UpdateNoticeView(AppModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model) {
    setObjectName(QStringLiteral("updateNotice"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 10, 20, 10);
    row->setSpacing(10);

    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("updateIcon"));
    row->addWidget(icon_);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("updateTitle"));
    title_->setFont(theme::subheadline(QFont::DemiBold));
    column->addWidget(title_);
    message_ = new FittedLabel(Qt::ElideRight, 2, this);
    message_->setObjectName(QStringLiteral("updateMessage"));
    message_->setFont(theme::caption());
    column->addWidget(message_);
    // The text column takes the spare width, which keeps the buttons at the right edge.
    row->addLayout(column, 1);
    row->addSpacing(12);

    update_ = new AccentButton(tr("Update"), this);
    update_->setObjectName(QStringLiteral("updateButton"));
    update_->setAutoDefault(false);
    row->addWidget(update_);
    dismiss_ = new QToolButton(this);
    dismiss_->setObjectName(QStringLiteral("dismissUpdateButton"));
    dismiss_->setToolTip(tr("Dismiss update notice"));
    // The button shows only an icon, so screen readers need this name.
    dismiss_->setAccessibleName(dismiss_->toolTip());
    dismiss_->setAutoRaise(true);
    row->addWidget(dismiss_);

    connect(update_, &QPushButton::clicked, this,
            [this] { model_.updates().openAvailableUpdate(); });
    connect(dismiss_, &QToolButton::clicked, this,
            [this] { model_.updates().dismissAvailableUpdate(); });
    connect(&model_.updates(), &UpdateChecker::availableUpdateChanged, this,
            &UpdateNoticeView::refresh);
    refresh();
}

void UpdateNoticeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The faint fill goes first, so that the divider is drawn over it. Both colours are read from
    // the palette at each paint and need no refresh.
    painter.fillRect(rect(), theme::withOpacity(theme::accent(palette()), 0.08));
    // The divider between the notice and what follows, like the one under the header.
    painter.fillRect(QRect(0, height() - 1, width(), 1), palette().color(QPalette::Mid));
}

void UpdateNoticeView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The icons and the message colour are made from the palette once, in refresh, and would keep
    // the old theme's tones if they were not made again.
    if (event->type() == QEvent::PaletteChange) refresh();
}

void UpdateNoticeView::refresh() {
    const std::optional<AvailableAppUpdate>& offer = model_.updates().availableUpdate();
    // Without an offer the strip is hidden and the rest is skipped; the labels keep their old
    // texts until the next offer overwrites them.
    setVisible(offer.has_value());
    if (!offer) return;
    const QPalette& colours = palette();
    const QColor accent = theme::accent(colours);
    // The icon size follows the title font: 13 pixels of text ask for a 17-pixel icon. The device
    // pixel ratio is passed along for high-density screens.
    icon_->setPixmap(iconPixmap(QStringLiteral("arrow.down.circle.fill"), accent,
                                QFontInfo(title_->font()).pixelSize() + 4, devicePixelRatioF()));
    //: %1 is the newer version.
    title_->setText(tr("Quillbrook Reelmend %1 is available").arg(offer->version));
    // A missing message and an empty one are treated alike: the label is hidden, so the layout
    // leaves no blank line under the title.
    const QString message = offer->message.value_or(QString());
    message_->setText(message);
    message_->setVisible(!message.isEmpty());
    theme::setTextColour(message_, theme::secondary(colours));

    dismiss_->setIcon(tintedIcon(QStringLiteral("xmark"), theme::secondary(colours), 12));
}

} // namespace reelmend
