// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repair_item.h"
#include "ui/repair_row_presentation.h"
#include "ui/video_row.h"

#include <QFrame>
#include <QVariantAnimation>

class QLabel;
class QPushButton;
class QToolButton;

namespace reelmend {

class AppModel;
class FittedLabel;
class ThumbnailCache;

// One video of the list. It shows a copy of the model's item and the model's selection and
// batch state, and forwards every action to the model.
class RepairRowView : public VideoRow {
    Q_OBJECT

public:
    // thumbnails must outlive the row.
    RepairRowView(AppModel& model, ThumbnailCache& thumbnails, const RepairItem& item,
                  QWidget* parent = nullptr);

    // Redraws from a newer copy of the item and the model's current selection and batch state.
    void setItem(const RepairItem& item);
    // Redraws the same item after a change of the selection or the batch state.
    void refreshFromModel() { refresh(true); }
    // The remove button is offered only while no batch runs, and not while the video is
    // being fetched from a printer: Cancel takes its place then.
    void setRemovable(bool removable);
    // Redraws "Share…", or the share of this video under way, from the model.
    void refreshShare();
    const RepairItem& item() const { return item_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh(bool animate);
    void applyStateColour(const QColor& colour);
    void applySelection(double amount);
    void tintButtons();

    AppModel& model_;
    RepairItem item_;
    RepairRowPresentation shown_;
    QColor stateColourShown_;
    double selectionShown_ = 0;
    QString iconDrawn_; // the icon's name and colour as last drawn, to skip redrawing it
    QColor iconColourDrawn_;
    bool pressed_ = false;

    FittedLabel* detail_;
    FittedLabel* failure_;
    QPushButton* play_;
    QPushButton* reveal_;
    QPushButton* sharedMovie_;
    QPushButton* cancelFetch_;
    QToolButton* remove_;

    QVariantAnimation stateAnimation_;     // the state colour, over 0.25 s
    QVariantAnimation selectionAnimation_; // 0 unselected to 1 selected, over 0.2 s
};

} // namespace reelmend
