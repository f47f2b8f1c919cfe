// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace reelmend {

class AppModel;
class FittedLabel;

// The sheet of the fetch options: the folder fetched timelapses go to, fetching each print's
// timelapse as it finishes, and deleting timelapses from the printer once repaired. Each choice
// applies at once; Done closes the sheet.
class PrinterOptionsDialog : public QDialog {
    Q_OBJECT

public:
    PrinterOptionsDialog(AppModel& model, QWidget* parent = nullptr);

private:
    // The options as the model has them now.
    void refresh();

    AppModel& model_;
    FittedLabel* folder_;
    QPushButton* useDefault_;
    QCheckBox* fetchWhenFinished_;
    QCheckBox* deleteAfterFetch_;
};

} // namespace reelmend
