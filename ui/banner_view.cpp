#include "ui/banner_view.h"

#include "model/app_model.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace reelmend {

BannerView::BannerView(AppModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , panel_(new RoundedPanel(this))
    , icon_(new QLabel(panel_))
    , text_(new QLabel(panel_))
    , close_(new QToolButton(panel_)) {
    setObjectName(QStringLiteral("banner"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(20, 10, 20, 10);
    outer->addWidget(panel_);
    auto* row = new QHBoxLayout(panel_);
    row->setContentsMargins(12, 10, 8, 10);
    row->setSpacing(10);
    text_->setObjectName(QStringLiteral("bannerText"));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    close_->setObjectName(QStringLiteral("bannerCloseButton"));
    close_->setToolTip(QStringLiteral("Close message"));
    close_->setAccessibleName(QStringLiteral("Close message"));
    close_->setAutoRaise(true);
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
    row->addWidget(close_, 0, Qt::AlignTop);
    connect(close_, &QToolButton::clicked, &model_, &AppModel::dismissBanner);
    connect(&model_, &AppModel::bannerChanged, this, &BannerView::refresh);
    refresh();
}

void BannerView::refresh() {
    const auto& banner = model_.banner();
    setVisible(banner.has_value());
    if (!banner) return;
    const bool error = banner->kind == BannerKind::error;
    const QColor colour = error ? theme::red(palette()) : theme::green(palette());
    panel_->setFill(theme::withOpacity(colour, 0.10));
    panel_->setBorder(theme::withOpacity(colour, 0.55), 1);
    icon_->setPixmap(
        iconPixmap(error ? QStringLiteral("film") : QStringLiteral("checkmark.circle.fill"), colour,
                   18, devicePixelRatioF()));
    text_->setText(banner->text);
    QPalette textPalette = text_->palette();
    textPalette.setColor(QPalette::WindowText, colour);
    text_->setPalette(textPalette);
    // At most four lines, growing to fit them.
    text_->setMaximumHeight(text_->fontMetrics().lineSpacing() * 4 + 2);
    close_->setIcon(tintedIcon(QStringLiteral("xmark"), colour, 12));
}

} // namespace reelmend
