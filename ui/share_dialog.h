// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "share/share_options.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace reelmend {

class AppModel;

// The sheet before a share: how long the MP4 lasts, how long the finished print stays on screen
// at its end, and how large it is, as last chosen; "Make MP4" hands them to the model.
class ShareDialog : public QDialog {
    Q_OBJECT

public:
    ShareDialog(AppModel& model, QWidget* parent = nullptr);

    // The choices as the sheet shows them now.
    ShareOptions options() const;

private:
    void showOptions(const ShareOptions& options);
    // What the choices make.
    void showPreview();
    // The MP4's name, when its first choice is taken.
    void showOutputName();

    AppModel& model_;
    QComboBox* length_;
    QDoubleSpinBox* hold_;
    QComboBox* size_;
    QLabel* preview_;
    QLabel* name_;
};

} // namespace reelmend
