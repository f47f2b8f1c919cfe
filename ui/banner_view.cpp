// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/banner_view.h"

#include "model/app_model.h"
#include "ui/fitted_label.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFontInfo>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace reelmend {
namespace {

// Shows the model's current banner as a strip that opens and closes by animating its maximum
// height and opacity together. A change to the banner arrives in refresh, which fills the panel
// through showContent and then either switches visibility at once or hands over to transition.
// Each height step reaches resizeEvent, and placePanel moves the panel to match. The strip keeps
// no copy of the message: the model is asked again whenever the content or visibility is decided,
// even when an animation ends.
constexpr int kOuterX = 20;
constexpr int kOuterY = 10;

} // namespace

BannerView::BannerView(AppModel& model, QWidget* parent)
    : QWidget(parent)
    , model_(model)
    , panel_(new RoundedPanel(this))
    , icon_(new QLabel(panel_))
    , text_(new FittedLabel(Qt::ElideRight, 4, panel_))
    , action_(new QPushButton(panel_))
    , close_(new QToolButton(panel_))
    , fade_(new QGraphicsOpacityEffect(this))
    , heightAnimation_(new QPropertyAnimation(this, "maximumHeight"))
    , fadeAnimation_(new QPropertyAnimation(fade_, "opacity")) {
    setObjectName(QStringLiteral("banner"));
    // Not Fixed: a fixed height is capped at sizeHint(), which is measured at the preferred
    // width, where a long text takes fewer lines than at the width the strip really gets.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    panel_->setObjectName(QStringLiteral("bannerPanel"));
    panel_->setRadius(10);
    panel_->setFont(theme::subheadline(QFont::Medium));
    auto* row = new QHBoxLayout(panel_);
    row->setContentsMargins(16, 11, 16, 11);
    row->setSpacing(10);
    icon_->setObjectName(QStringLiteral("bannerIcon"));
    text_->setObjectName(QStringLiteral("bannerText"));
    action_->setObjectName(QStringLiteral("bannerActionButton"));
    close_->setObjectName(QStringLiteral("bannerCloseButton"));
    close_->setToolTip(tr("Close message"));
    close_->setAccessibleName(tr("Close message"));
    close_->setAutoRaise(true);
    row->addWidget(icon_);
    row->addWidget(text_, 1);
    row->addWidget(action_);
    row->addSpacing(8);
    row->addWidget(close_);

    // The strip is clipped from the top while it opens, so it seems to slide down.
    fade_->setEnabled(false);
    setGraphicsEffect(fade_);
    for (QPropertyAnimation* animation : {heightAnimation_, fadeAnimation_}) {
        animation->setDuration(250);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        // The group takes ownership here, so both animations are deleted with transition_ and not
        // as children of the strip and the effect.
        transition_.addAnimation(animation);
    }
    // Lifting the height cap lets the layout resize the strip when a later width wraps the text
    // differently. The model decides whether to hide, so a closed strip leaves the layout only
    // when there is no banner.
    connect(&transition_, &QAbstractAnimation::finished, this, [this] {
        setMaximumHeight(QWIDGETSIZE_MAX);
        fade_->setEnabled(false);
        if (!model_.banners().banner()) hide();
    });

    // The buttons only call the model. The strip itself changes when bannerChanged comes back.
    connect(close_, &QToolButton::clicked, &model_.banners(), &Banners::dismissBanner);
    connect(action_, &QPushButton::clicked, &model_, &AppModel::performBannerAction);
    connect(&model_.banners(), &Banners::bannerChanged, this, &BannerView::refresh);
    if (model_.banners().banner()) showContent();
    setVisible(model_.banners().banner().has_value());
}

// The panel is measured at the width left inside the side margins: a 640 wide strip asks it for
// its height at 600, then adds 20 for the space above and below.
int BannerView::heightForWidth(int width) const {
    return panel_->heightForWidth(width - 2 * kOuterX) + 2 * kOuterY;
}

QSize BannerView::sizeHint() const {
    const int width = panel_->sizeHint().width() + 2 * kOuterX;
    return {width, heightForWidth(width)};
}

// The zero height lets the layout squeeze the strip down to nothing while maximumHeight is
// animated.
QSize BannerView::minimumSizeHint() const {
    return {panel_->minimumSizeHint().width() + 2 * kOuterX, 0};
}

void BannerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placePanel();
}

void BannerView::placePanel() {
    // Anchored at the bottom: a strip shorter than its content shows the content's lower part.
    const int full = heightForWidth(width());
    // With a full height of 60 and a strip 25 high, the panel is 40 high at y = -25, so its bottom
    // edge stays 10 above the strip's.
    panel_->setGeometry(kOuterX, height() - full + kOuterY, width() - 2 * kOuterX,
                        full - 2 * kOuterY);
}

void BannerView::paintEvent(QPaintEvent*) {
    // The divider between the strip and what follows, like the one under the header.
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 1, width(), 1), palette().color(QPalette::Mid));
}

void BannerView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The colours and the icon pixmap are worked out from the palette, so a theme change has to
    // build them again.
    if (event->type() == QEvent::PaletteChange && model_.banners().banner()) showContent();
}

void BannerView::refresh() {
    const bool shown = model_.banners().banner().has_value();
    if (shown) showContent();
    const bool animate = animated_ && window()->isVisible();
    if (!animate) {
        // Stopping part way does not emit finished, so its clean-up is repeated here. Otherwise
        // the strip would stay capped at a half-open height.
        transition_.stop();
        setMaximumHeight(QWIDGETSIZE_MAX);
        fade_->setEnabled(false);
        setVisible(shown);
        return;
    }
    const bool running = transition_.state() == QAbstractAnimation::Running;
    // A strip that is open or opening keeps its course with the new text. One that is closing goes
    // on to transition and turns back.
    if (shown && isVisible() && !(running && !opening_)) return; // replaced in place
    if (!shown && !isVisible()) return;
    transition(shown);
}

void BannerView::transition(bool opening) {
    const bool running = transition_.state() == QAbstractAnimation::Running;
    // A run that is interrupted goes on from the opacity and height it had reached, so reversing
    // does not jump. From rest, opening starts at 0 and closing at the full values.
    const double opacity = running ? fade_->opacity() : (opening ? 0.0 : 1.0);
    const int height = running || !opening ? this->height() : 0;
    transition_.stop();
    opening_ = opening;
    fade_->setOpacity(opacity);
    fade_->setEnabled(true);
    // The cap is set before show(), so an opening strip does not appear at full height first.
    setMaximumHeight(height);
    show();
    heightAnimation_->setStartValue(height);
    heightAnimation_->setEndValue(
        opening ? heightForWidth(width() > 0 ? width() : sizeHint().width()) : 0);
    fadeAnimation_->setStartValue(opacity);
    fadeAnimation_->setEndValue(opening ? 1.0 : 0.0);
    transition_.start();
}

// Needs a banner to be present, since the optional is read unchecked; each caller tests for one
// first.
void BannerView::showContent() {
    const BannerMessage& banner = *model_.banners().banner();
    const bool error = banner.kind == BannerKind::error;
    const QColor colour = error ? theme::red(palette()) : theme::green(palette());
    panel_->setFill(theme::withOpacity(colour, 0.10));
    panel_->setBorder(theme::withOpacity(colour, 0.55), 1);
    const int iconSize = QFontInfo(panel_->font()).pixelSize() + 3;
    icon_->setPixmap(iconPixmap(error ? QStringLiteral("exclamationmark.triangle.fill")
                                      : QStringLiteral("checkmark.circle.fill"),
                                colour, iconSize, devicePixelRatioF()));
    icon_->setProperty("iconName",
                       error ? "exclamationmark.triangle.fill" : "checkmark.circle.fill");
    text_->setText(banner.text);
    action_->setText(banner.actionTitle);
    action_->setVisible(!banner.actionTitle.isEmpty());
    // The text darkens (or lightens) just enough to read on the tinted fill.
    const QColor behind = theme::composited(panel_->fill(), palette().color(QPalette::Window));
    // The contrast is measured against the tinted fill laid over the window colour, so setFill has
    // to come before this.
    theme::setTextColour(text_, theme::readableOn(colour, behind, theme::kReadableContrast + 0.2));
    close_->setIcon(tintedIcon(QStringLiteral("xmark"), colour, 12));
    updateGeometry(); // the panel is placed by hand, so its new height is not passed on
    placePanel();
}

} // namespace reelmend
