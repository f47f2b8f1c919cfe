// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/accent_button.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace reelmend {

class AppModel;
class BusyIndicator;
class FittedLabel;

// The bottom bar: how the batch stands, and the controls that start or stop it.
class ActionBar : public QWidget {
    Q_OBJECT

public:
    explicit ActionBar(AppModel& model, QWidget* parent = nullptr);

    // For the window to make it its default button.
    QPushButton* startButton() const { return start_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void applyColours();
    void startFromKeyboard();

    AppModel& model_;
    FittedLabel* status_;
    FittedLabel* losslessNote_;
    BusyIndicator* busy_;
    QPushButton* cancel_;
    QCheckBox* autoConvert_;
    AccentButton* start_;
};

} // namespace reelmend
