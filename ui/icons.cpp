// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/icons.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

// The icons are compiled into the static interface library; the linker keeps them only when
// something registers them, which must happen outside any namespace.
static void registerIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace reelmend {
namespace {

QPixmap drawIcon(const QString& name, const QColor& color, int size, qreal devicePixelRatio) {
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The drawings use currentColor, so one file serves every state colour.
    QByteArray svg = file.readAll();
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    const int pixels = qRound(size * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setOpacity(color.alphaF());
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QPixmap iconPixmap(const QString& name, const QColor& color, int size, qreal devicePixelRatio) {
    static const bool registered = (registerIconResources(), true);
    Q_UNUSED(registered);
    // Rows ask for the same few drawings over and over; each is drawn once.
    const QString key = QStringLiteral("reelmend-icon:%1:%2:%3:%4")
                            .arg(name, color.name(QColor::HexArgb), QString::number(size),
                                 QString::number(devicePixelRatio));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    pixmap = drawIcon(name, color, size, devicePixelRatio);
    if (!pixmap.isNull()) QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QIcon tintedIcon(const QString& name, const QColor& color, int size) {
    QIcon icon;
    icon.addPixmap(iconPixmap(name, color, size, 1.0));
    icon.addPixmap(iconPixmap(name, color, size, 2.0));
    return icon;
}

} // namespace reelmend
