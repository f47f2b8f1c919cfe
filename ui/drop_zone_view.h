// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/rounded_panel.h"

class QLabel;
class QPushButton;

namespace reelmend {

class AppModel;

// The large target at the top of the work area: AVIs are dropped on it or picked through its
// button. It only hands file URLs to the model's intake; filtering is the intake's business.
class DropZoneView : public RoundedPanel {
    Q_OBJECT

public:
    explicit DropZoneView(AppModel& model, QWidget* parent = nullptr);

    // Files are being dragged over the zone.
    bool isDropTarget() const { return isDropTarget_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyHighlight();
    void setDropTarget(bool hovering);

    AppModel& model_;
    QLabel* icon_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QPushButton* chooseButton_ = nullptr;
    bool isDropTarget_ = false;
};

} // namespace reelmend
