// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QFont>

class QLabel;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace reelmend {

class AppModel;
class BusyIndicator;

// The About panel: name, version, credits, the update checker's status with "Check Now", the
// trademark notice and the maker's links. It follows the model live while a check runs.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(AppModel& model, QWidget* parent = nullptr);

    // Medium date and short time in the user's locale and time zone.
    static QString formatCheckDate(const QDateTime& date);

private:
    // The sheet's parts, top to bottom.
    void addIdentity(QVBoxLayout* column);
    QWidget* makeUpdateBox();
    QLabel* addStatusRow(QVBoxLayout* column, const QString& caption, const char* valueName,
                         QFont::Weight weight);
    QLayout* makeCheckRow(QWidget* box);
    QLayout* makeEnding();

    void refresh();
    void fitHeight();

    AppModel& model_;
    QLabel* lastChecked_ = nullptr;
    QLabel* nextCheck_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* checkNow_ = nullptr;
    BusyIndicator* checking_ = nullptr;
};

} // namespace reelmend
