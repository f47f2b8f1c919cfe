// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QUuid>
#include <QWidget>
#include <functional>

class QVBoxLayout;

namespace reelmend {

// A column of rows, one per id, with hairline dividers between them. A row keeps its widget
// for as long as its id is listed, so a change to one row redraws that row only.
class DividedList : public QWidget {
    Q_OBJECT

public:
    enum class Dividers { none, between, beforeEach };

    explicit DividedList(QWidget* parent = nullptr);

    // Layout: where the dividers go, how far they are indented from the left, how far rows sit
    // from both sides and how much room is left between rows.
    void setDividers(Dividers dividers, int indent = 0);
    void setRowInset(int inset);
    void setSpacing(int spacing);

    // Shows one row per id, in this order. An id already shown keeps its widget; a new one gets
    // the widget make returns (made with this list as its parent).
    void setRows(const QList<QUuid>& ids, const std::function<QWidget*(const QUuid&)>& make);
    QWidget* row(const QUuid& id) const { return rows_.value(id, nullptr); }
    template <typename View> View* rowAs(const QUuid& id) const {
        return static_cast<View*>(row(id));
    }
    const QList<QUuid>& ids() const { return ids_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOut();
    QWidget* makeDivider();

    QVBoxLayout* layout_;
    Dividers dividers_ = Dividers::between;
    int dividerIndent_ = 0;
    int rowInset_ = 0;
    QList<QUuid> ids_;
    QHash<QUuid, QWidget*> rows_;
    QList<QWidget*> dividerWidgets_;
};

} // namespace reelmend
