// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/banners.h"

#include <QPointer>
#include <array>
#include <cmath>

namespace reelmend {
namespace {

// Three wordings of each kind of failure, used in turn so that a new error never looks like the
// one already on screen.
QString errorWording(qint64 sequence, bool incompatible, const QString& name,
                     const QString& detail) {
    // The sequence must start at 1: errors 1, 2 and 3 take wordings 0, 1 and 2, and error 4 takes
    // 0 again. A sequence of 0 would give -1 and an index far outside the array.
    const auto wording = static_cast<std::size_t>((sequence - 1) % 3);
    if (incompatible) {
        const std::array<QString, 3> texts = {
            //: %1 is a file name, %2 why it cannot be used.
            Banners::tr("Not compatible: %1. Reason: %2"),
            Banners::tr("This AVI was rejected: %1. Compatibility check: %2"),
            Banners::tr("That video cannot be converted: %1. Why: %2"),
        };
        // Both values go in with one call, so a "%2" inside a file name stays as it is instead of
        // being filled with the detail.
        return texts[wording].arg(name, detail);
    }
    const std::array<QString, 3> texts = {
        //: %1 is a file name, %2 what went wrong.
        Banners::tr("Could not process %1. Reason: %2"),
        Banners::tr("A new repair error occurred for %1: %2"),
        Banners::tr("This attempt failed for %1. Details: %2"),
    };
    return texts[wording].arg(name, detail);
}

} // namespace

Banners::Banners(std::shared_ptr<Scheduler> scheduler, QObject* parent)
    : QObject(parent)
    , scheduler_(std::move(scheduler)) {}

Banners::~Banners() {
    if (bannerTask_) scheduler_->cancel(*bannerTask_);
}

void Banners::showBanner(BannerKind kind, const QString& text, double seconds,
                         BannerAction action) {
    if (bannerTask_) scheduler_->cancel(*bannerTask_);
    // A title without a function to run is dropped, so the banner offers no button that would do
    // nothing.
    banner_ = BannerMessage{QUuid::createUuid(), kind, text, action.run ? action.title : QString()};
    action_ = std::move(action.run);
    emit bannerChanged();

    const QUuid shown = banner_->id;
    // Clamped so that the conversion to nanoseconds cannot overflow (about 290 years).
    const double wait = std::isfinite(seconds) && seconds > 0 ? std::min(seconds, 9e9) : 0;
    // The largest wait, 9e9 seconds, becomes 9e18 nanoseconds, just under the 64-bit limit of
    // about 9.22e18. Negative, infinite and NaN times have become 0.
    const auto delay = std::chrono::nanoseconds(static_cast<std::int64_t>(wait * 1e9));
    QPointer<Banners> banners(this);
    bannerTask_ = scheduler_->scheduleAfter(delay, [banners, shown] {
        // The pointer is null once this object is gone, and the id differs once another banner has
        // taken the place, so a late timer cannot remove a newer message.
        if (!banners || !banners->banner_ || banners->banner_->id != shown) return;
        banners->banner_.reset();
        banners->action_ = nullptr;
        banners->bannerTask_.reset();
        emit banners->bannerChanged();
    });
}

void Banners::dismissBanner() {
    if (bannerTask_) scheduler_->cancel(*bannerTask_);
    bannerTask_.reset();
    action_ = nullptr;
    // The timer and action are cleared in any case, but with no banner shown there is no change to
    // signal.
    if (!banner_) return;
    banner_.reset();
    emit bannerChanged();
}

void Banners::reportError(const QString& fileName, const QString& detail, bool incompatible,
                          BannerAction action) {
    const qint64 sequence = ++errorMessageSequence_;
    showBanner(BannerKind::error, errorWording(sequence, incompatible, fileName, detail), 30,
               std::move(action));
}

void Banners::performAction() {
    // Taken out first, because dismissBanner() clears action_. It runs last, so a banner that the
    // action shows is not dismissed with the old one.
    std::function<void()> action = std::move(action_);
    dismissBanner();
    if (action) action();
}

} // namespace reelmend
