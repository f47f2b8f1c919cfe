// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/share_offer.h"
#include "tests/support/model_fixture.h"

#include <QSignalSpy>

namespace reelmend::test {
namespace {

// Checks whether a row or a playlist entry can be shared, first through the plain offerToShare
// function and then through the model's canShareSelection with its change signal. The row builder
// sets state and movie independently, so the table can hold pairs such as a requeued row that
// still has its old movie. The model test is one running sequence: its signal count is cumulative,
// so each step relies on those before it.
RepairItem rowWith(RepairState state, bool hasMovie) {
    RepairItem row = itemFor("/v/a.avi", std::move(state));
    if (hasMovie) row.outputURL = LocalFile("/v/a_fixed.mov");
    return row;
}

TEST(ShareOfferTest, ARowOrEntryIsSharedFromItsMovieOneShareAtATime) {
    // A running share changes only usable: the row is still offered, but has to wait. Without
    // something to share, both are false.
    const ShareOffer none{.offered = false, .usable = false};
    const ShareOffer waits{.offered = true, .usable = false};
    const ShareOffer usable{.offered = true, .usable = true};
    // A finished state and a known movie are needed together. An alreadyConverted row without a
    // movie gives none, and so does a queued row with one.
    const struct {
        const char* name;
        RepairState state;
        bool hasMovie;
        bool shareRunning;
        ShareOffer expected;
    } rows[] = {
        {"queued", RepairState::queued(), false, false, none},
        {"repairing", RepairState::repairing(), false, false, none},
        {"failed", RepairState::failed("x"), false, false, none},
        {"repaired", RepairState::completed(), true, false, usable},
        {"repaired, another share runs", RepairState::completed(), true, true, waits},
        {"earlier movie reused", RepairState::alreadyConverted(), true, false, usable},
        {"reused, its movie not yet known", RepairState::alreadyConverted(), false, false, none},
        {"requeued with its old movie", RepairState::queued(), true, false, none},
    };
    for (const auto& c : rows) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(offerToShare(rowWith(c.state, c.hasMovie), c.shareRunning), c.expected);
    }

    // A new entry has no movie path and gives none; setting outputPath is all it takes to make the
    // same entry usable.
    SavedPlaylistItem entry;
    EXPECT_EQ(offerToShare(entry, false), none);
    entry.outputPath = LocalFile("/v/a_fixed.mov");
    EXPECT_EQ(offerToShare(entry, false), usable);
    EXPECT_EQ(offerToShare(entry, true), waits);
}

using ShareSelectionTest = ModelFixture;

// File ▸ Share Video… listens to this answer: a repair's progress ticks must not stir it.
TEST_F(ShareSelectionTest, ShareVideoIsAnnouncedOnlyWhenItsAnswerChanges) {
    const RepairItem row = itemFor("/v/a.avi", RepairState::repairing());
    const RepairItem other = itemFor("/v/b.avi", RepairState::repairing());
    AppModelTestAccess::setItems(model(), {row, other});
    // Attached before the selection is made, so selecting a row that can't be shared is also shown
    // to send no signal: the answer was false and stays false.
    QSignalSpy changed(&model(), &AppModel::canShareSelectionChanged);
    AppModelTestAccess::setSelectedItemID(model(), row.id);
    for (const double progress : {0.1, 0.5, 0.9}) {
        model().videos().setProgress(row.id, progress);
        model().videos().setProgress(other.id, progress);
    }
    EXPECT_FALSE(model().canShareSelection());
    EXPECT_EQ(changed.count(), 0);

    model().videos().markCompleted(row.id, LocalFile("/v/a_fixed.mov"), 10, 1.0);
    EXPECT_TRUE(model().canShareSelection());
    EXPECT_EQ(changed.count(), 1);
    // The other row becomes shareable too, but it isn't selected, so the count stays at 1.
    model().videos().markCompleted(other.id, LocalFile("/v/b_fixed.mov"), 10, 1.0);
    EXPECT_EQ(changed.count(), 1);

    // A share of its own runs: one at a time.
    ASSERT_TRUE(model().shareRun().start(LocalFile("/v/missing.mov"), {}, std::nullopt));
    EXPECT_FALSE(model().canShareSelection());
    // The selection and its movie are unchanged; the running share alone turns the answer from
    // true to false.
    EXPECT_EQ(changed.count(), 2);
    // The source was never created, yet the run still has to end and give the selection its answer
    // back.
    ASSERT_TRUE(settle([this] { return !model().shareRun().isSharing(); }));
    EXPECT_TRUE(model().canShareSelection());
    EXPECT_EQ(changed.count(), 3);

    model().videos().remove(row.id);
    EXPECT_FALSE(model().canShareSelection());
    // The answer went false, true, false, true, false over the test, which makes four changes.
    EXPECT_EQ(changed.count(), 4);
}

} // namespace
} // namespace reelmend::test
