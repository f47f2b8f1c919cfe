// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/video_list.h"
#include "tests/support/model_fixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

TEST(VideoListTest, ChangingOneRowAnnouncesThatRowOnly) {
    VideoList list;
    const RepairItem a = itemFor("/v/a.avi"), b = itemFor("/v/b.avi"), c = itemFor("/v/c.avi");
    list.replaceAll({a, b, c});
    QSignalSpy changed(&list, &VideoList::dataChanged);
    QSignalSpy reset(&list, &VideoList::modelReset);

    EXPECT_TRUE(list.update(b.id, [](RepairItem& row) { row.progress = 0.5; }));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 1);
    EXPECT_EQ(changed[0][1].value<QModelIndex>().row(), 1);
    EXPECT_EQ(list.data(list.index(1), VideoList::kItemRole).value<RepairItem>().progress, 0.5);

    // No change, no announcement; an id that is not listed changes nothing.
    EXPECT_TRUE(list.update(b.id, [](RepairItem& row) { row.progress = 0.5; }));
    EXPECT_FALSE(list.update(QUuid::createUuid(), [](RepairItem& row) { row.progress = 1; }));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 0);
}

TEST(VideoListTest, RowsComeAndGoOneByOne) {
    VideoList list;
    QSignalSpy inserted(&list, &VideoList::rowsInserted);
    QSignalSpy removed(&list, &VideoList::rowsRemoved);
    const RepairItem done = itemFor("/v/done.avi", RepairState::completed());
    const RepairItem waiting = itemFor("/v/waiting.avi");
    const RepairItem reused = itemFor("/v/reused.avi", RepairState::alreadyConverted());
    for (const RepairItem& item : {done, waiting, reused}) list.append(item);
    EXPECT_EQ(inserted.count(), 3);

    EXPECT_EQ(list.removeFinished(), (QSet<QUuid>{done.id, reused.id}));
    EXPECT_EQ(list.items(), QList<RepairItem>{waiting});
    EXPECT_EQ(removed.count(), 2);
    EXPECT_TRUE(list.remove(waiting.id));
    EXPECT_FALSE(list.remove(waiting.id));
    EXPECT_EQ(list.rowCount(), 0);
}

TEST(VideoListTest, StatusLineKeepsAFileNameThatLooksLikeAPlaceholder) {
    VideoList list;
    list.append(itemFor("/v/print %1 %2.avi", RepairState::repairing(), 0.42));
    EXPECT_EQ(list.statusLine(true), QStringLiteral("Repairing print %1 %2.avi — 42%"));
}

} // namespace
} // namespace reelmend::test
