// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/background_worker.h"

#include "model/progress_pace.h"

namespace reelmend {

BackgroundWorker::Job::Job(QObject* receiver, std::shared_ptr<std::atomic<bool>> cancelled)
    : receiver_(receiver)
    , cancelled_(std::move(cancelled)) {}

std::function<bool()> BackgroundWorker::Job::cancellationTest() const {
    return [cancelled = cancelled_] { return cancelled->load(); };
}

void BackgroundWorker::Job::post(std::function<void()> delivery) const {
    // The worker waits for its jobs before the receiver goes, so it is alive here; a call still
    // queued when it goes is discarded with it.
    QMetaObject::invokeMethod(receiver_, std::move(delivery), Qt::QueuedConnection);
}

std::function<void(double)>
BackgroundWorker::Job::pacedProgress(std::function<void(double)> onMain) const {
    return [job = *this, onMain = std::move(onMain),
            pace = ProgressPace(kProgressInterval)](double fraction) mutable {
        if (!pace.due(fraction)) return;
        job.post([onMain, fraction] { onMain(fraction); });
    };
}

BackgroundWorker::BackgroundWorker()
    : cancelled_(std::make_shared<std::atomic<bool>>(false)) {
    threads_.setMaxThreadCount(1);
}

BackgroundWorker::~BackgroundWorker() {
    cancelAndWait();
}

void BackgroundWorker::start(std::function<void(const Job&)> work) {
    threads_.start([work = std::move(work), job = Job(&receiver_, cancelled_)] { work(job); });
}

void BackgroundWorker::cancel() {
    cancelled_->store(true);
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
}

void BackgroundWorker::cancelAndWait() {
    cancel();
    threads_.waitForDone();
}

} // namespace reelmend
