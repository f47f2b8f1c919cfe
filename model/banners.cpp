#include "model/app_model.h"

#include <QPointer>
#include <array>
#include <cmath>

namespace reelmend {
namespace {

// Three wordings of each kind of failure, used in turn so that a new error never looks like the
// one already on screen.
QString errorWording(qint64 sequence, bool incompatible, const QString& name,
                     const QString& detail) {
    const auto wording = static_cast<std::size_t>((sequence - 1) % 3);
    if (incompatible) {
        const std::array<QString, 3> texts = {
            QStringLiteral("Not compatible: %1. Reason: %2"),
            QStringLiteral("This AVI was rejected: %1. Compatibility check: %2"),
            QStringLiteral("That video cannot be converted: %1. Why: %2"),
        };
        return texts[wording].arg(name, detail);
    }
    const std::array<QString, 3> texts = {
        QStringLiteral("Could not process %1. Reason: %2"),
        QStringLiteral("A new repair error occurred for %1: %2"),
        QStringLiteral("This attempt failed for %1. Details: %2"),
    };
    return texts[wording].arg(name, detail);
}

} // namespace

void AppModel::showBanner(BannerKind kind, const QString& text, double seconds) {
    if (bannerTask_) services_.scheduler->cancel(*bannerTask_);
    banner_ = BannerMessage{QUuid::createUuid(), kind, text};
    emit bannerChanged();

    const QUuid shown = banner_->id;
    // Clamped so that the conversion to nanoseconds cannot overflow (about 290 years).
    const double wait = std::isfinite(seconds) && seconds > 0 ? std::min(seconds, 9e9) : 0;
    const auto delay = std::chrono::nanoseconds(static_cast<std::int64_t>(wait * 1e9));
    QPointer<AppModel> model(this);
    bannerTask_ = services_.scheduler->scheduleAfter(delay, [model, shown] {
        if (!model || !model->banner_ || model->banner_->id != shown) return;
        model->banner_.reset();
        model->bannerTask_.reset();
        emit model->bannerChanged();
    });
}

void AppModel::dismissBanner() {
    if (bannerTask_) services_.scheduler->cancel(*bannerTask_);
    bannerTask_.reset();
    if (!banner_) return;
    banner_.reset();
    emit bannerChanged();
}

void AppModel::reportError(const QString& fileName, const QString& detail, bool incompatible) {
    const qint64 sequence = ++errorMessageSequence_;
    showBanner(BannerKind::error, errorWording(sequence, incompatible, fileName, detail), 30);
}

} // namespace reelmend
