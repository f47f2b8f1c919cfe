// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

namespace reelmend {

// A borderless button laid out with ordinary child widgets; the whole area takes the click.
class PlaylistSummaryButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PlaylistSummaryButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace reelmend
