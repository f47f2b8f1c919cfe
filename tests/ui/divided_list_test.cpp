// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/divided_list.h"

#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace reelmend::test {
namespace {

// Checks a list that builds row widgets as they come near the view and gives them up far from it.
// The fixture's builder counts the builds per id and the rows alive, and tests compare these
// counts with the rows the list holds. Because the list works in slices, show() and scrollTo() run
// the event loop before a test looks. With this height and a one-pixel divider, row n starts at 31
// * n.
constexpr int kRowHeight = 30;

// A list of fixed-height rows in a 300-pixel scrolling window, counting the rows it builds.
class DividedListTest : public ::testing::Test {
protected:
    DividedListTest() {
        area_.setWidgetResizable(true);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        // The builder reads the list member to parent the new row, so it must not run before this
        // assignment is done. Rows arrive later, through show().
        list = new DividedList(
            [this](const QUuid& id) {
                ++builds[id];
                auto* row = new QPushButton(QStringLiteral("row"), list);
                row->setFixedHeight(kRowHeight);
                row->setFocusPolicy(Qt::NoFocus); // unless a test gives it the focus
                ++alive;
                QObject::connect(row, &QObject::destroyed, [this] { --alive; });
                return row;
            },
            content);
        column->addWidget(list);
        // Takes up the spare height, so that a short list is not stretched to fill the window.
        column->addStretch(1);
        // The scroll area takes ownership of the content, and with it of the list and its rows.
        area_.setWidget(content);
        area_.resize(300, 300);
    }

    QList<QUuid> ids(int count) {
        QList<QUuid> made;
        for (int i = 0; i < count; ++i) made.append(QUuid::createUuid());
        return made;
    }
    void show(const QList<QUuid>& rows) {
        list->insertRows(0, rows);
        area_.show();
        settle();
    }
    // Lets the list's slices of work run.
    static void settle() {
        // A fixed number of turns, so the call returns even if work keeps being queued.
        for (int turn = 0; turn < 20; ++turn) QApplication::processEvents();
    }
    void scrollTo(int value) {
        area_.verticalScrollBar()->setValue(value);
        settle();
    }
    QScrollBar* bar() { return area_.verticalScrollBar(); }

    QScrollArea area_;
    DividedList* list = nullptr;
    QHash<QUuid, int> builds;
    int alive = 0;
};

TEST_F(DividedListTest, BuildsTheRowsNearTheViewFirstAndTheOthersAsTheyComeIntoView) {
    const QList<QUuid> rows = ids(1000);
    show(rows);
    EXPECT_TRUE(list->row(rows.first()));
    // Row 9 starts at 9 * 31 = 279, still inside the 300-pixel window.
    EXPECT_TRUE(list->row(rows[9]));
    EXPECT_FALSE(list->row(rows.last()));
    EXPECT_LT(list->builtRows().size(), 100);
    // Rows not built yet hold the height of those built, dividers between them.
    EXPECT_EQ(list->rowRect(rows.last()).top(), 999 * (kRowHeight + 1));
    EXPECT_EQ(list->sizeHint().height(), 1000 * kRowHeight + 999);

    scrollTo(bar()->maximum());
    EXPECT_TRUE(list->row(rows.last()));
    EXPECT_EQ(list->row(rows.last())->geometry(), list->rowRect(rows.last()));
}

TEST_F(DividedListTest, RowsScrolledFarAwayAreGivenUpAndBuiltAnewOnTheWayBack) {
    const QList<QUuid> rows = ids(10000);
    show(rows);
    const int height = list->sizeHint().height();
    int mostAlive = 0;
    // Steps of 2000 pixels are more than six windows, so the stops have no visible rows in common.
    for (int value = 0; value < bar()->maximum(); value += 2000) {
        scrollTo(value);
        mostAlive = std::max(mostAlive, alive);
    }
    scrollTo(bar()->maximum());
    EXPECT_LT(mostAlive, 300);
    EXPECT_FALSE(list->row(rows.first()));
    EXPECT_TRUE(list->row(rows.last()));
    EXPECT_EQ(alive, list->builtRows().size());   // given up rows are deleted, not only hidden
    EXPECT_EQ(list->sizeHint().height(), height); // and keep their place

    scrollTo(0);
    ASSERT_TRUE(list->row(rows.first()));
    // Built once by show() and once on the way back.
    EXPECT_EQ(builds.value(rows.first()), 2);
    EXPECT_FALSE(list->row(rows.last()));
    EXPECT_EQ(list->row(rows.first())->geometry(), list->rowRect(rows.first()));
}

TEST_F(DividedListTest, TheRowHoldingTheFocusKeepsItsWidget) {
    const QList<QUuid> rows = ids(2000);
    show(rows);
    area_.activateWindow();
    // A widget does not report hasFocus() until its window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area_));
    list->row(rows.first())->setFocusPolicy(Qt::StrongFocus);
    list->row(rows.first())->setFocus();
    ASSERT_TRUE(list->row(rows.first())->hasFocus());
    scrollTo(bar()->maximum());
    EXPECT_TRUE(list->row(rows.first()));
    // The neighbour without the focus was given up, so it is the focus that kept row 0.
    EXPECT_FALSE(list->row(rows[1]));
}

TEST_F(DividedListTest, SyncRemovesAndInsertsRangesAndLeavesTheOtherRowsAlone) {
    const QList<QUuid> rows = ids(5);
    show(rows);
    QList<QWidget*> before;
    // Five rows take 5 * 30 + 4 = 154 pixels, so they are all in view and built. Comparing
    // pointers later shows whether a kept row is still the same widget.
    for (const QUuid& id : rows) before.append(list->row(id));
    const QList<QUuid> added = ids(3);

    // Rows 1 and 3 go, one comes first and two between the kept ones.
    const QList<QUuid> after = {added[0], rows[0], rows[2], added[1], added[2], rows[4]};
    list->syncRows(after);
    settle();
    ASSERT_EQ(list->count(), after.size());
    for (qsizetype index = 0; index < after.size(); ++index)
        EXPECT_EQ(list->idAt(index), after[index]);
    EXPECT_EQ(list->row(rows[0]), before[0]);
    EXPECT_EQ(list->row(rows[2]), before[2]);
    EXPECT_EQ(list->row(rows[4]), before[4]);
    EXPECT_FALSE(list->row(rows[1]));
    // One build per id, for removed and kept rows alike: the sync did not rebuild anything.
    for (const QUuid& id : rows) EXPECT_EQ(builds.value(id), 1);
    for (const QUuid& id : added) EXPECT_EQ(builds.value(id), 1);
    // The built rows come in list order, although the added ones were built last.
    EXPECT_EQ(list->builtRows(),
              (QList<QWidget*>{list->row(added[0]), before[0], before[2], list->row(added[1]),
                               list->row(added[2]), before[4]}));

    // Kept rows in another order: laid out anew in that order, their widgets kept.
    list->syncRows({rows[4], rows[0]});
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->idAt(0), rows[4]);
    EXPECT_EQ(list->row(rows[4]), before[4]);
    EXPECT_LT(list->row(rows[4])->y(), list->row(rows[0])->y());
}

} // namespace
} // namespace reelmend::test
