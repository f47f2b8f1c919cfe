// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_identity.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>

namespace reelmend {

QLabel* appIconLabel(int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    // The application sets its window icon from the same picture the desktop entry names.
    label->setPixmap(
        QApplication::windowIcon().pixmap(QSize(size, size), parent->devicePixelRatioF()));
    label->setFixedSize(size, size);
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(QStringLiteral("Quillbrook Reelmend"));
    return label;
}

QString trademarkNotice() {
    return QCoreApplication::translate(
        "AppIdentity", "Bambu Lab is a trademark of its respective owner. Quillbrook Reelmend is "
                       "an independent third-party application and is not affiliated with, "
                       "sponsored by, or endorsed by Bambu Lab.");
}

} // namespace reelmend
