// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/divided_list.h"

#include <QWidget>

namespace reelmend {

class RoundedPanel;
class SectionHeader;

// A section of the window that lists rows under a header line: the header with the title, the
// count and the section's buttons, then, 10 points below, the rows, built as they come into view.
class ListSection : public QWidget {
    Q_OBJECT

protected:
    // The header's labels are named namePrefix + "Title" and namePrefix + "Count"; makeRow makes
    // a row's widget, with the list as its parent.
    ListSection(const QString& title, const QString& namePrefix, DividedList::RowFactory makeRow,
                QWidget* parent);

    SectionHeader* header() const { return header_; }
    DividedList* rows() const { return rows_; }
    // Sets the rows on a rounded panel in the list's faint fill, 5 points from its top and
    // bottom; answers the panel.
    RoundedPanel* setRowsOnPanel();

    void changeEvent(QEvent* event) override;

private:
    SectionHeader* header_;
    DividedList* rows_;
    RoundedPanel* panel_ = nullptr;
};

} // namespace reelmend
