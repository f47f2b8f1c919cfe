// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/background_worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace reelmend {
namespace {

// Runs the main thread's queued calls until done() holds; false after 10 seconds.
bool settle(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before anything else, so one that already holds returns at once
    // without running any events.
    while (!done()) {
        if (clock.elapsed() > 10'000) return false;
        // Handles waiting events for at most 10 milliseconds a turn, so a steady stream of them
        // can't keep the condition or the time limit from being looked at.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

TEST(BackgroundWorkerTest, WhatAJobPostsArrivesOnTheMainThreadInOrder) {
    BackgroundWorker worker;
    QThread* const mainThread = QThread::currentThread();
    std::vector<double> progress;
    std::vector<std::string> delivered;
    bool workedOffMain = false;
    worker.start([&, mainThread](const BackgroundWorker::Job& job) {
        // Written on the worker's thread and read after the job's posts have arrived, so a plain
        // bool is enough.
        workedOffMain = QThread::currentThread() != mainThread;
        // The wrapped function is called on the worker's thread, but the callback inside it runs
        // on the main thread.
        const auto report = job.pacedProgress([&, mainThread](double fraction) {
            EXPECT_EQ(QThread::currentThread(), mainThread);
            progress.push_back(fraction);
        });
        // Reports far faster than the pace: the first and the last pass.
        for (int step = 1; step <= 1000; ++step) report(step / 1000.0);
        job.post([&] { delivered.push_back("result"); });
    });
    // Started without waiting for the first job; its post must still arrive second.
    worker.start([&](const BackgroundWorker::Job& job) {
        job.post([&] { delivered.push_back("second job"); });
    });
    // Progress was posted before "result", so it has arrived too once both entries are there.
    ASSERT_TRUE(settle([&] { return delivered.size() == 2; }));
    EXPECT_TRUE(workedOffMain);
    EXPECT_EQ(delivered, (std::vector<std::string>{"result", "second job"}));
    ASSERT_GE(progress.size(), 2u);
    // 1000 reports were made; the pacing must drop most of them, yet keep 1 / 1000 = 0.001 and the
    // final 1.0.
    EXPECT_LT(progress.size(), 100u);
    EXPECT_EQ(progress.front(), 0.001);
    EXPECT_EQ(progress.back(), 1.0);
}

TEST(BackgroundWorkerTest, CancelStopsTheRunningJobOnly) {
    BackgroundWorker worker;
    std::vector<bool> cancelledSeen;
    std::atomic<bool> started{false};
    worker.start([&](const BackgroundWorker::Job& job) {
        started = true;
        const auto cancelled = job.cancellationTest();
        while (!cancelled()) QThread::msleep(1);
        job.post([&] { cancelledSeen.push_back(true); });
    });
    // Waits until the job is really running, so that the cancel reaches it and not an idle worker.
    ASSERT_TRUE(settle([&] { return started.load(); }));
    worker.cancel();
    worker.start([&](const BackgroundWorker::Job& job) {
        // Read while the job runs and copied into the post, because this local is gone by the time
        // the main thread runs the call.
        const bool cancelled = job.isCancelled();
        job.post([&, cancelled] { cancelledSeen.push_back(cancelled); });
    });
    ASSERT_TRUE(settle([&] { return cancelledSeen.size() == 2; }));
    // The cancelled job's post still arrives, and the job started after the cancel does not
    // inherit it.
    EXPECT_EQ(cancelledSeen, (std::vector<bool>{true, false}));
}

// Going away, the worker cancels its job and waits for it; what the job posted is dropped.
TEST(BackgroundWorkerTest, GoingAwayCancelsWaitsAndDropsWhatIsStillQueued) {
    // Held by pointer so that the test decides when the worker goes.
    auto worker = std::make_unique<BackgroundWorker>();
    std::atomic<bool> started{false};
    std::atomic<bool> ended{false};
    bool delivered = false;
    worker->start([&](const BackgroundWorker::Job& job) {
        started = true;
        while (!job.isCancelled()) QThread::msleep(1);
        // The main thread is inside reset() at this point and runs no events, so this call is
        // still queued when the worker goes.
        job.post([&] { delivered = true; });
        ended = true;
    });
    while (!started) QThread::msleep(1);
    worker.reset();
    // Checked straight after reset(), which must not return while the job still runs: the job uses
    // this test's local variables.
    EXPECT_TRUE(ended);
    // Gives a call that was left in the queue the chance to run and show itself.
    QCoreApplication::processEvents();
    EXPECT_FALSE(delivered);
}

} // namespace
} // namespace reelmend
