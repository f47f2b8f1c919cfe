// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace reelmend {

class AppModel;
class FittedLabel;

// The strip that offers a newer version while the model has one: its title and message, an
// "Update" button that opens the download page, and a close mark. Shown and hidden at once.
class UpdateNoticeView : public QWidget {
    Q_OBJECT

public:
    explicit UpdateNoticeView(AppModel& model, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    AppModel& model_;
    QLabel* icon_;
    QLabel* title_;
    FittedLabel* message_;
    QPushButton* update_;
    QToolButton* dismiss_;
};

} // namespace reelmend
