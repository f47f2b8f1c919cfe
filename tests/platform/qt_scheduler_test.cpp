// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_scheduler.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;

// Runs the event loop until done() holds or the guard time is over.
void spinUntil(const std::function<bool()>& done, std::chrono::milliseconds guard = 2s) {
    QElapsedTimer clock;
    clock.start();
    // done() is asked before the loop runs, so a condition that already holds costs no time.
    // Running out of time is not reported, so callers check the result themselves.
    while (!done() && clock.elapsed() < guard.count()) {
        QEventLoop loop;
        // Wakes the loop every 5 ms so that done() is asked again even when no other event comes.
        // With the loop as its context, the timer cannot fire after the loop is gone.
        QTimer::singleShot(5ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void spinFor(std::chrono::milliseconds time) {
    // The condition never holds, so the guard time becomes the waiting time. Events are still
    // handled meanwhile, which a plain sleep would not do.
    spinUntil([] { return false; }, time);
}

TEST(QtSchedulerTest, RunsAnActionAfterItsDelay) {
    QtScheduler scheduler;
    QElapsedTimer clock;
    clock.start();
    // -1 means "not yet"; 0 would not do, as it is a possible elapsed time.
    qint64 ranAfter = -1;
    scheduler.scheduleAfter(30ms, [&] { ranAfter = clock.elapsed(); });
    EXPECT_EQ(ranAfter, -1);
    spinUntil([&] { return ranAfter >= 0; });
    EXPECT_GE(ranAfter, 30);
}

TEST(QtSchedulerTest, CancelledActionNeverRuns) {
    QtScheduler scheduler;
    bool cancelledRan = false;
    bool keptRan = false;
    const auto cancelled = scheduler.scheduleAfter(10ms, [&] { cancelledRan = true; });
    const auto kept = scheduler.scheduleAfter(10ms, [&] { keptRan = true; });
    scheduler.cancel(cancelled);
    spinUntil([&] { return keptRan; });
    // Both actions were due after 10 ms; the extra wait gives the cancelled one time to show
    // itself should it still be pending.
    spinFor(30ms);
    EXPECT_TRUE(keptRan);
    EXPECT_FALSE(cancelledRan);
    // Cancelling again, or a timer that already ran, does nothing.
    scheduler.cancel(cancelled);
    scheduler.cancel(kept);
}

TEST(QtSchedulerTest, PendingActionsDieWithTheScheduler) {
    // Lives outside the scheduler's scope, so an action that ran too late would still write to a
    // valid variable and be noticed.
    bool ran = false;
    {
        QtScheduler scheduler;
        scheduler.scheduleAfter(0ms, [&] { ran = true; });
    }
    spinFor(30ms);
    EXPECT_FALSE(ran);
}

TEST(QtSchedulerTest, NoDelayRunsOnALaterTurnOfTheLoop) {
    // A delay below zero has to act like none: the action still runs, but not within the call.
    for (const std::chrono::nanoseconds delay : {0ns, std::chrono::nanoseconds(-5ms)}) {
        SCOPED_TRACE(delay.count());
        QtScheduler scheduler;
        bool ran = false;
        scheduler.scheduleAfter(delay, [&] { ran = true; });
        EXPECT_FALSE(ran);
        spinUntil([&] { return ran; });
        EXPECT_TRUE(ran);
    }
}

TEST(QtSchedulerTest, NowIsTheCurrentTime) {
    const QtScheduler scheduler;
    const QDateTime now = scheduler.now();
    // msecsTo compares moments, so the time zone of either value does not matter; abs allows for a
    // difference in either direction.
    EXPECT_LT(std::abs(now.msecsTo(QDateTime::currentDateTimeUtc())), 1000);
}

} // namespace
} // namespace reelmend::test
