// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace reelmend {

// The project's own line icons, by the names the interface uses ("film", "play.fill", ...),
// drawn in the given colour. An unknown name gives an empty icon.
QPixmap iconPixmap(const QString& name, const QColor& color, int size,
                   qreal devicePixelRatio = 1.0);
QIcon tintedIcon(const QString& name, const QColor& color, int size = 16);

} // namespace reelmend
