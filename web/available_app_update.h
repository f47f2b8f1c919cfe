// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <optional>

namespace reelmend {

// A newer version on offer; a new id every time one is found.
struct AvailableAppUpdate {
    QUuid id = QUuid::createUuid();
    QString version;
    QUrl downloadURL;
    std::optional<QString> message;

    friend bool operator==(const AvailableAppUpdate&, const AvailableAppUpdate&) = default;
};

} // namespace reelmend

Q_DECLARE_METATYPE(reelmend::AvailableAppUpdate)
