// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drop_zone_view.h"

#include "model/app_model.h"
#include "ui/accent_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace reelmend {
namespace {

// Takes video files by drag and drop or through a button and passes both on to the model. The drag
// events keep one flag, whether a drag is over the panel, and a change of it recolours fill,
// border and icon in one place, which palette and style changes also run. Dropped URLs reach the
// model through a queued call, after the drop event has returned.
constexpr double kIconPoints = 36;

// Any URL is taken, so that one naming no file here is refused with a message, not in silence.
bool carriesURLs(const QMimeData* mime) {
    return mime && mime->hasUrls();
}

} // namespace

DropZoneView::DropZoneView(AppModel& model, QWidget* parent)
    : RoundedPanel(parent)
    , model_(model) {
    setObjectName(QStringLiteral("dropZone"));
    setAcceptDrops(true);
    setRadius(18);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    auto* stack = new QWidget(this);
    stack->setMinimumHeight(145);
    outer->addWidget(stack);

    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addStretch();

    icon_ = new QLabel(stack);
    icon_->setObjectName(QStringLiteral("dropZoneIcon"));
    icon_->setAlignment(Qt::AlignCenter);
    column->addWidget(icon_);

    auto* title = new QLabel(tr("Drop one or more AVI timelapses here"), stack);
    title->setObjectName(QStringLiteral("dropZoneTitle"));
    title->setFont(theme::title3(QFont::Medium));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);

    subtitle_ = new QLabel(tr("Designed for Bambu Lab printer AVI timelapses. Your "
                              "original files are never changed."),
                           stack);
    subtitle_->setObjectName(QStringLiteral("dropZoneSubtitle"));
    subtitle_->setFont(theme::subheadline());
    subtitle_->setAlignment(Qt::AlignCenter);
    subtitle_->setWordWrap(true);
    column->addWidget(subtitle_);

    chooseButton_ = new AccentButton(tr("Choose AVI Files…"), stack);
    chooseButton_->setObjectName(QStringLiteral("chooseFilesButton"));
    chooseButton_->setDefault(true);
    chooseButton_->setFont(theme::body());
    chooseButton_->setMinimumHeight(32);
    column->addWidget(chooseButton_, 0, Qt::AlignHCenter);
    column->addStretch();

    connect(chooseButton_, &QPushButton::clicked, this, [this] { model_.chooseFiles(); });
    // Needs the icon and the subtitle, so it comes after both are made; it gives the icon its
    // first pixmap.
    applyHighlight();
}

// Derives every colour from the current palette and the hover flag, so it can be run again at any
// time. The icon's colour is part of its pixmap, which is therefore drawn anew on each call.
void DropZoneView::applyHighlight() {
    const QPalette& colours = palette();
    const bool hovering = isDropTarget_;
    const QColor accent = theme::accent(colours);
    const QColor secondary = theme::secondary(colours);
    setFill(hovering ? theme::withOpacity(accent, 0.10) : theme::withOpacity(secondary, 0.06));
    setBorder(hovering ? accent : theme::withOpacity(secondary, 0.45), 2, true);

    // The icon is as tall as a 36-point glyph next to a 13-point body text.
    QFont iconFont = theme::body();
    // Scales with the body font: 13 points give 36, and 10 points give about 27.7.
    iconFont.setPointSizeF(iconFont.pointSizeF() * kIconPoints / 13.0);
    const int iconPixels = QFontInfo(iconFont).pixelSize();
    icon_->setPixmap(iconPixmap(QStringLiteral("film.stack"), hovering ? accent : secondary,
                                iconPixels, devicePixelRatioF()));

    theme::setTextColour(subtitle_, secondary);
}

void DropZoneView::setDropTarget(bool hovering) {
    // Without a change there is nothing to recolour, and the pixmap is not rendered again.
    if (isDropTarget_ == hovering) return;
    isDropTarget_ = hovering;
    applyHighlight();
}

void DropZoneView::dragEnterEvent(QDragEnterEvent* event) {
    // An ignored enter leaves the highlight off.
    if (!carriesURLs(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setDropTarget(true);
}

void DropZoneView::dragMoveEvent(QDragMoveEvent* event) {
    if (carriesURLs(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DropZoneView::dragLeaveEvent(QDragLeaveEvent* event) {
    setDropTarget(false);
    event->accept();
}

void DropZoneView::dropEvent(QDropEvent* event) {
    // A drop ends the drag without a leave event, so the highlight is cleared here, before the
    // early return.
    setDropTarget(false);
    if (!carriesURLs(event->mimeData())) {
        event->ignore();
        return;
    }
    // The list is copied now because the mime data belongs to the drag and may be gone when the
    // queued call runs.
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    // The drop returns to the drag source first; the intake may show dialogs.
    QMetaObject::invokeMethod(
        &model_, [model = &model_, urls] { model->addFiles(urls); }, Qt::QueuedConnection);
}

void DropZoneView::changeEvent(QEvent* event) {
    RoundedPanel::changeEvent(event);
    // Change events can arrive while the constructor is still running. The button is the last of
    // the three child pointers to be set, so once it exists the icon and subtitle that the
    // recolouring uses exist too.
    const bool built = chooseButton_ != nullptr;
    if (built && (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange))
        applyHighlight();
}

} // namespace reelmend
