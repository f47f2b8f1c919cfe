// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace reelmend {

// The line above a list: its title, how many it holds, and its buttons on the right.
class SectionHeader : public QWidget {
    Q_OBJECT

public:
    // The title and count labels are named namePrefix + "Title" and namePrefix + "Count".
    SectionHeader(const QString& title, const QString& namePrefix, QWidget* parent = nullptr);

    void setCount(qsizetype count);
    // A button at the right end, after those added before.
    QPushButton* addButton(const QString& text, const QString& objectName);

protected:
    void changeEvent(QEvent* event) override;

private:
    QHBoxLayout* row_;
    QLabel* count_;
};

} // namespace reelmend
