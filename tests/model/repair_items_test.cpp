// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/model_fixture.h"

#include <QSignalSpy>

namespace reelmend::test {
namespace {

using RepairItemsTest = ModelFixture;

// Puts the app model's list into chosen states through AppModelTestAccess, with no repair run, and
// checks what the model derives from them: the status line, the counts and the finished flag. The
// later tests check what removing and clearing do to rows, selection and banner. The list and the
// processing flag are set separately, because the status line and clearAll depend on both.
TEST_F(RepairItemsTest, StatusLineFollowsTheList) {
    struct Case {
        std::string name;
        QList<RepairItem> items;
        // The same kind of list reads differently by this flag: with only finished rows the line
        // is "Repair complete" when false and "Finishing repair…" when true.
        bool processing;
        QString expected;
    };
    // Idle cases count queued and failed rows together, so one queued and two failed give 3, while
    // finished rows are left out. Busy cases name the first row in progress and round its share
    // half up: 0.425 is 42.5 percent and shows as 43, 0.005 is 0.5 percent and shows as 1.
    const std::vector<Case> cases = {
        {"Empty", {}, false, "Add one or more AVI videos to begin"},
        {"OneQueuedOneDone",
         {itemFor("/v/a.avi"), itemFor("/v/b.avi", RepairState::completed())},
         false,
         "1 video ready to repair"},
        {"OnlyFinished",
         {itemFor("/v/a.avi", RepairState::completed()),
          itemFor("/v/b.avi", RepairState::alreadyConverted())},
         false,
         "Repair complete"},
        {"QueuedAndFailed",
         {itemFor("/v/a.avi"), itemFor("/v/b.avi", RepairState::failed("x")),
          itemFor("/v/c.avi", RepairState::failed("y"))},
         false,
         "3 videos ready to repair"},
        {"Inspecting",
         {itemFor("/v/done.avi", RepairState::completed()),
          itemFor("/v/clip.avi", RepairState::analyzing())},
         true,
         "Inspecting clip.avi…"},
        {"RepairingRoundsHalfUp",
         {itemFor("/v/clip.avi", RepairState::repairing(), 0.425)},
         true,
         "Repairing clip.avi — 43%"},
        {"RepairingShowsOnePercentEarly",
         {itemFor("/v/clip.avi", RepairState::repairing(), 0.005)},
         true,
         "Repairing clip.avi — 1%"},
        {"FirstInProgressWins",
         {itemFor("/v/one.avi", RepairState::repairing(), 0.5),
          itemFor("/v/two.avi", RepairState::analyzing())},
         true,
         "Repairing one.avi — 50%"},
        {"Finishing", {itemFor("/v/a.avi", RepairState::completed())}, true, "Finishing repair…"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both setters run on each pass, so one model serves the whole table and no case inherits
        // the list or flag of the one before.
        AppModelTestAccess::setItems(model(), c.items);
        AppModelTestAccess::setProcessing(model(), c.processing);
        EXPECT_EQ(model().statusLine(), c.expected);
    }
}

TEST_F(RepairItemsTest, CountsAndFinishedFlag) {
    AppModelTestAccess::setItems(model(), {itemFor("/v/a.avi"),
                                           itemFor("/v/b.avi", RepairState::failed("x")),
                                           itemFor("/v/c.avi", RepairState::repairing()),
                                           itemFor("/v/d.avi", RepairState::alreadyConverted())});
    // Pending means queued or failed, here a and b. The repairing row c counts neither as pending
    // nor as queued.
    EXPECT_EQ(model().videos().pendingRepairCount(), 2);
    EXPECT_EQ(model().videos().queuedCount(), 1);
    // No row here is completed, so the answer rests on d alone: an alreadyConverted row counts as
    // repaired.
    EXPECT_TRUE(model().videos().hasRepairedItems());
    AppModelTestAccess::setItems(model(), {itemFor("/v/a.avi")});
    EXPECT_FALSE(model().videos().hasRepairedItems());
}

TEST_F(RepairItemsTest, ClearRepairedKeepsTheRestInOrder) {
    const RepairItem failed = itemFor("/v/f.avi", RepairState::failed("x"));
    const RepairItem queued = itemFor("/v/q.avi");
    AppModelTestAccess::setItems(model(),
                                 {itemFor("/v/c.avi", RepairState::completed()), failed, queued,
                                  itemFor("/v/a.avi", RepairState::alreadyConverted())});
    // The selected row is the failed one, which survives the clearing, so the empty selection
    // checked below doesn't come from its row disappearing.
    AppModelTestAccess::setSelectedItemID(model(), failed.id);
    model().banners().showBanner(BannerKind::success, "old news", 30);

    model().clearRepaired();
    EXPECT_EQ(model().items(), (QList<RepairItem>{failed, queued}));
    EXPECT_FALSE(model().banners().banner());
    EXPECT_FALSE(model().selectedItemID());
}

TEST_F(RepairItemsTest, RemoveItemTakesOnlyThatRow) {
    const RepairItem a = itemFor("/v/a.avi"), b = itemFor("/v/b.avi", RepairState::completed());
    AppModelTestAccess::setItems(model(), {a, b});
    // Attached after setItems, so the spy counts only signals from the removal itself.
    QSignalSpy spy(&model().videos(), &VideoList::rowsRemoved);
    model().removeItem(a.id);
    EXPECT_EQ(model().items(), QList<RepairItem>{b});
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(RepairItemsTest, ClearAllDuringABatchOnlyDismissesAndDeselects) {
    const RepairItem a = itemFor("/v/a.avi", RepairState::repairing(), 0.3);
    AppModelTestAccess::setItems(model(), {a});
    AppModelTestAccess::setSelectedItemID(model(), a.id);
    AppModelTestAccess::setProcessing(model(), true);
    model().banners().showBanner(BannerKind::error, "shown", 30);

    model().clearAll();
    EXPECT_FALSE(model().banners().banner());
    EXPECT_FALSE(model().selectedItemID());
    // While a batch is processing, the row must survive with its state and progress unchanged;
    // only banner and selection go.
    EXPECT_EQ(model().items(), QList<RepairItem>{a});

    // Only the flag is changed here, not the row, which was set up as repairing. The second
    // clearAll empties the list, so the flag is what protects the rows.
    AppModelTestAccess::setProcessing(model(), false);
    model().clearAll();
    EXPECT_TRUE(model().items().isEmpty());
}

} // namespace
} // namespace reelmend::test
