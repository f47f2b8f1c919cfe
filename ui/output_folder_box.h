// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/rounded_panel.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace reelmend {

class AppModel;
class FittedLabel;

// Where repaired movies go, and the options for what happens to them once written.
class OutputFolderBox : public RoundedPanel {
    Q_OBJECT

public:
    explicit OutputFolderBox(AppModel& model, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void applyColours();

    AppModel& model_;
    QLabel* icon_;
    FittedLabel* description_;
    QPushButton* useOriginalFolders_;
    QPushButton* chooseFolder_;
    QCheckBox* revealWhenFinished_;
    QCheckBox* autoPlay_;
};

} // namespace reelmend
