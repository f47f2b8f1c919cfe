// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QModelIndex>
#include <QUuid>
#include <QWidget>

class QLabel;
class QPushButton;

namespace reelmend {

class AppModel;
class DividedList;
class RoundedPanel;

// The batch: a header with the count and the clearing buttons, then one row per video, redrawn
// from the model whenever the list, the selection or the batch state change.
class VideosSection : public QWidget {
    Q_OBJECT

public:
    explicit VideosSection(AppModel& model, QWidget* parent = nullptr);

    // The row showing that item, the target of scroll requests; null when it is not listed.
    QWidget* rowWidget(const QUuid& itemID) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Lays the rows out again after rows came or went; kept rows keep their widget.
    void rebuild();
    void updateRows(const QModelIndex& first, const QModelIndex& last);
    void refreshRows();
    void updateHeader();

    AppModel& model_;
    QLabel* count_;
    QPushButton* clearRepaired_;
    QPushButton* clearAll_;
    RoundedPanel* list_;
    DividedList* rows_;
};

} // namespace reelmend
