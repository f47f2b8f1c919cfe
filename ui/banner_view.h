// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/rounded_panel.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

class QGraphicsOpacityEffect;
class QLabel;
class QPushButton;
class QToolButton;

namespace reelmend {

class AppModel;
class FittedLabel;

// The strip under the header that shows the model's banner: green for a success, red for an
// error, with the banner's action button when it offers one and a close mark. It slides and fades
// in and out, and is hidden while there is no banner.
class BannerView : public QWidget {
    Q_OBJECT

public:
    explicit BannerView(AppModel& model, QWidget* parent = nullptr);

    // Off: every change shows at once.
    void setAnimated(bool animated) { animated_ = animated; }
    RoundedPanel* panel() const { return panel_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void showContent();
    void transition(bool opening);
    void placePanel();

    AppModel& model_;
    RoundedPanel* panel_;
    QLabel* icon_;
    FittedLabel* text_;
    QPushButton* action_;
    QToolButton* close_;
    QGraphicsOpacityEffect* fade_;
    QPropertyAnimation* heightAnimation_;
    QPropertyAnimation* fadeAnimation_;
    QParallelAnimationGroup transition_;
    bool animated_ = true;
    bool opening_ = false;
};

} // namespace reelmend
