// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace reelmend {

// One worker thread for a run's jobs (a repair, a share, a fetch), one job after the other, so
// that the main thread never does the heavy work. A job talks back through its Job: what it
// posts runs later on the main thread, in the order posted, and is dropped once the worker is
// gone. Going away, the worker cancels its jobs and waits for them, so that no job outlives its
// owner and none leaves an unfinished file behind.
//
// Created, used and destroyed on the main thread; only a Job crosses to the worker.
class BackgroundWorker {
public:
    // How often a job's progress may reach the main thread (the end always does).
    static constexpr std::chrono::milliseconds kProgressInterval{50};

    // What a running job holds on the worker thread.
    class Job {
    public:
        // Raised by cancel() and when the worker goes away; the job stops at its next check.
        bool isCancelled() const { return cancelled_->load(); }
        // The same question as a callable for the engine, valid after the job has ended.
        std::function<bool()> cancellationTest() const;
        // Runs delivery on the main thread, after what this worker posted before.
        void post(std::function<void()> delivery) const;
        // A progress callback for the worker thread: a report passes at most once per
        // kProgressInterval (1 always), and what passes is handed to onMain on the main thread.
        std::function<void(double)> pacedProgress(std::function<void(double)> onMain) const;

    private:
        friend class BackgroundWorker;
        Job(QObject* receiver, std::shared_ptr<std::atomic<bool>> cancelled);

        QObject* receiver_{};
        std::shared_ptr<std::atomic<bool>> cancelled_;
    };

    BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;
    // As cancelAndWait().
    ~BackgroundWorker();

    // Runs work on the worker thread once the jobs started before it are done.
    void start(std::function<void(const Job&)> work);
    // Every job started so far stops at its next check; jobs started later run as usual.
    void cancel();
    // Cancels and returns once no job runs. What the jobs posted meanwhile is still delivered,
    // unless the worker goes away first.
    void cancelAndWait();

private:
    // Lives on the main thread; posted deliveries are queued calls on it, so they die with it.
    QObject receiver_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    QThreadPool threads_;
};

} // namespace reelmend
