// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>
#include <QUuid>

namespace reelmend {

enum class BannerKind { success, error };

// The one transient message under the window's header. A new id for every banner tells two
// banners with the same text apart.
struct BannerMessage {
    QUuid id = QUuid::createUuid();
    BannerKind kind = BannerKind::success;
    QString text;
    QString actionTitle; // the banner's button, when it offers one

    friend bool operator==(const BannerMessage&, const BannerMessage&) = default;
};

// A one-shot request to bring a row of the video list into view; asking twice for the same row
// still gives two different values.
struct ScrollRequest {
    QUuid id = QUuid::createUuid();
    QUuid itemID;

    friend bool operator==(const ScrollRequest&, const ScrollRequest&) = default;
};

} // namespace reelmend

Q_DECLARE_METATYPE(reelmend::BannerMessage)
Q_DECLARE_METATYPE(reelmend::ScrollRequest)
