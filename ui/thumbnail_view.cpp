// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thumbnail_view.h"

#include "ui/theme.h"
#include "ui/thumbnail_cache.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>

namespace reelmend {
namespace {

// Paints one video frame as a rounded tile, or a faint fill while there is no picture. setFrame
// stores the frame, asks the cache for it and takes whatever the cache already holds; when the
// cache later reports that same frame, takePicture fetches the result and schedules a repaint.
// Painting uses only the copy kept in picture_.
constexpr qreal kRadius = 5;

// Screen readers announce the view as a picture, not as a blank area of the window.
QAccessibleInterface* accessibleThumbnail(const QString& className, QObject* object) {
    // Null leaves other classes to their own factories.
    if (className != QLatin1String(ThumbnailView::staticMetaObject.className()) ||
        !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

} // namespace

ThumbnailView::ThumbnailView(ThumbnailCache& cache, QSize size, QWidget* parent)
    : QWidget(parent)
    , cache_(cache) {
    // A static local is initialised once, so many views install one factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleThumbnail);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("thumbnail"));
    setFixedSize(size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Thumbnail"));
    connect(&cache_, &ThumbnailCache::finished, this, [this](const FrameLocation& frame) {
        // The cache reports frames for all views; this one reacts only to its own.
        if (frame_ == frame) takePicture();
    });
}

void ThumbnailView::setFrame(const std::optional<FrameLocation>& frame, const QString& videoName) {
    const QString description = tr("Last frame of %1").arg(videoName);
    // Set before the early return, because the name can change while the frame stays the same.
    if (accessibleDescription() != description) setAccessibleDescription(description);
    if (frame_ == frame) return;
    frame_ = frame;
    if (frame_) cache_.request(*frame_);
    takePicture();
}

void ThumbnailView::takePicture() {
    picture_ = frame_ ? cache_.image(*frame_) : QImage();
    update();
}

void ThumbnailView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The half-pixel inset keeps the 1-pixel outline whole: at width 48 it runs from 0.5 to 47.5
    // and covers 0 to 48.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(area, kRadius, kRadius);
    const QColor secondary = theme::secondary(palette());
    if (picture_.isNull()) {
        painter.fillPath(shape, theme::withOpacity(secondary, 0.14));
    } else {
        painter.save();
        painter.setClipPath(shape);
        painter.drawImage(rect(), picture_);
        // Drops the clip, which would cut away the outer half of the outline.
        painter.restore();
    }
    painter.setPen(QPen(theme::withOpacity(secondary, 0.3), 1));
    painter.drawPath(shape);
}

} // namespace reelmend
