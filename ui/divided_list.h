// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QLine>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QScrollBar;
class QTimer;

namespace reelmend {

// A column of rows, one per id, with hairline dividers between them, that follows a list
// model's ranges: inserting or removing rows touches those rows only. A row's widget is built
// when the row comes near the visible part of the window, a slice at a time, so a list of a
// thousand rows costs what a screenful costs; until then the row holds the height of the rows
// already built. A row scrolled far out of sight gives its widget up again (it keeps its
// height) and is built anew when it comes near, so only a few screenfuls of widgets exist
// however far the list is scrolled; the row holding the keyboard focus keeps its widget. A row's
// widget therefore shows only what its factory gives it from the model.
class DividedList : public QWidget {
    Q_OBJECT

public:
    enum class Dividers { none, between, beforeEach };
    // Makes the widget of a row, with the list as its parent.
    using RowFactory = std::function<QWidget*(const QUuid& id)>;

    explicit DividedList(RowFactory makeRow, QWidget* parent = nullptr);
    ~DividedList() override;

    // Layout: where the dividers go, how far they are indented from the left, how far rows sit
    // from both sides and how much room is left between rows.
    void setDividers(Dividers dividers, int indent = 0);
    void setRowInset(int inset);
    void setSpacing(int spacing);

    // The model's changes, by range.
    void insertRows(qsizetype first, const QList<QUuid>& ids);
    void removeRows(qsizetype first, qsizetype count);
    // Everything anew; widgets of ids still listed are kept.
    void resetRows(const QList<QUuid>& ids);
    // For a model that only says that its list changed: becomes ids by removing the rows whose
    // ids are gone and inserting the new ones, range by range, the other rows untouched. Ids
    // still listed in another order than before are laid out anew (resetRows).
    void syncRows(const QList<QUuid>& ids);

    qsizetype count() const { return static_cast<qsizetype>(rows_.size()); }
    QUuid idAt(qsizetype index) const { return rows_[static_cast<std::size_t>(index)].id; }
    // The row's widget while built; null before, after it was given up, or when the id is not
    // listed.
    QWidget* row(const QUuid& id) const;
    template <typename View> View* rowAs(const QUuid& id) const {
        return static_cast<View*>(row(id));
    }
    // Every row widget built now, in list order.
    QList<QWidget*> builtRows() const;
    // Where the row is, or will be once built, in this widget; empty when the id is not listed.
    QRect rowRect(const QUuid& id) const;
    // The dividers as drawn, in this widget.
    QList<QLine> dividerLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Row {
        QUuid id;
        QWidget* widget = nullptr;
        int height = -1; // measured when built, kept when the widget is given up; -1 before
    };

    qsizetype indexOf(const QUuid& id) const;
    int heightOf(const Row& row) const;
    // The row at y or the last one above it; 0 above the first.
    std::size_t rowAt(int y) const;
    // The height a row widget asks for at the list's width.
    int measure(const QWidget* widget) const;
    void remeasure(const QWidget* widget);
    bool hasDivider(qsizetype index) const;
    // Places every row and divider; the geometry of built rows only changes where it moved.
    void layOut();
    // The part of this widget that the window shows, what its ancestors let through, widened
    // by that many screenfuls either way. Empty while hidden.
    std::pair<int, int> visibleSpan(int screenfuls) const;
    // Builds the rows near the visible part, for up to budgetMs; the rest follow in later turns
    // of the event loop.
    void buildNearlyVisible(int budgetMs);
    // Gives up the widgets of rows beyond kKeptScreenfuls from the visible part.
    void releaseFarRows();
    void scheduleWork();
    void retire(QWidget* widget);
    void watchScrolling();

    RowFactory makeRow_;
    Dividers dividers_ = Dividers::between;
    int dividerIndent_ = 0;
    int rowInset_ = 0;
    int spacing_ = 0;
    std::vector<Row> rows_;
    QHash<QUuid, QWidget*> built_; // the rows with a widget
    std::vector<int> tops_;        // each row's top, with the total height at the end
    int estimatedHeight_ = -1;     // of a row not built yet; unknown until one is built
    QList<QWidget*> retired_;      // removed rows, deleted a slice at a time
    QTimer* work_;
    QPointer<QScrollBar> watchedScrollBar_;
};

} // namespace reelmend
