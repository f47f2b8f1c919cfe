// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_scheduler.h"

#include <QTimer>
#include <limits>

namespace reelmend {

// Gives each scheduled action its own single-shot QTimer, listed in pending_ under an id that
// counts up. Firing and cancelling both take the entry out, so an id not found there needs no
// further work.
QtScheduler::QtScheduler() = default;

QtScheduler::~QtScheduler() = default; // owner_ deletes the timers still pending

QDateTime QtScheduler::now() const {
    return QDateTime::currentDateTimeUtc();
}

Scheduler::TimerId QtScheduler::scheduleAfter(std::chrono::nanoseconds delay,
                                              std::function<void()> action) {
    using namespace std::chrono;
    // QTimer counts whole milliseconds: round up, so a wait never ends early.
    const auto milliseconds = ceil<std::chrono::milliseconds>(std::max(delay, nanoseconds::zero()));
    // A delay of 1.2 ms counts as 2 here; the cap, about 24.8 days, keeps the count within an int.
    const auto interval = static_cast<int>(std::min<std::chrono::milliseconds::rep>(
        milliseconds.count(), std::numeric_limits<int>::max()));

    const TimerId id = nextId_++;
    auto* timer = new QTimer(&owner_);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, timer, action = std::move(action)] {
        // The entry goes before the action runs, so an action that cancels its own id finds
        // nothing. Deletion is deferred because this lambda, and the action it holds, belong to
        // the timer's connection.
        pending_.erase(id);
        timer->deleteLater();
        action();
    });
    pending_.emplace(id, timer);
    timer->start(interval);
    return id;
}

void QtScheduler::cancel(TimerId timer) {
    const auto found = pending_.find(timer);
    if (found == pending_.end()) return;
    // Stopped at once, since the deferred deletion alone would leave it able to fire until then.
    found->second->stop();
    found->second->deleteLater();
    pending_.erase(found);
}

} // namespace reelmend
