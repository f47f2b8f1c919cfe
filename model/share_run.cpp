// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/share_run.h"

#include "model/engine_messages.h"
#include "model/progress_pace.h"
#include "share/share_name.h"
#include "share/timelapse_sharer.h"

namespace reelmend {

// What came back from the worker.
struct ShareRun::Outcome {
    LocalFile source;
    std::optional<LocalFile> output;
    QString error;
    bool cancelled = false;
};

ShareRun::ShareRun(QObject* parent)
    : QObject(parent) {
    worker_.setMaxThreadCount(1);
}

ShareRun::~ShareRun() {
    if (cancelled_) cancelled_->store(true);
    worker_.waitForDone();
}

bool ShareRun::start(const LocalFile& source, const ShareOptions& options,
                     const std::optional<LocalFile>& outputFolder) {
    if (isSharing()) return false;
    source_ = source;
    progress_ = 0;
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    emit sharingChanged();
    emit progressChanged();

    const std::filesystem::path input = source.native();
    const std::filesystem::path output =
        freeShareURL(input, outputFolder ? std::optional(outputFolder->native()) : std::nullopt);
    ShareRun* const self = this; // only the target of queued calls, never used on the worker
    const QPointer<ShareRun> run(this);
    worker_.start([self, run, source, input, output, options, cancelled = cancelled_] {
        Outcome outcome{source, std::nullopt, {}, false};
        ProgressPace pace(kProgressInterval);
        const auto progress = [self, run, &pace](double fraction) {
            if (!pace.due(fraction)) return;
            QMetaObject::invokeMethod(
                self,
                [run, fraction] {
                    if (!run || !run->isSharing()) return;
                    run->progress_ = fraction;
                    emit run->progressChanged();
                },
                Qt::QueuedConnection);
        };
        try {
            const ShareResult result = TimelapseSharer().share(
                input, options, output, progress, [cancelled] { return cancelled->load(); });
            outcome.output = LocalFile(result.outputURL);
        } catch (const ShareException& e) {
            outcome.cancelled = e.error() == ShareError::cancelled;
            outcome.error = shareErrorText(e.error());
        } catch (const std::bad_alloc&) {
            outcome.error = shareOutOfMemoryText();
        } catch (const std::exception& e) {
            outcome.error = QString::fromLocal8Bit(e.what());
        }
        // The run waits for this thread before it goes, so posting to it here is safe.
        QMetaObject::invokeMethod(
            self,
            [run, outcome] {
                if (run) run->finish(outcome);
            },
            Qt::QueuedConnection);
    });
    return true;
}

void ShareRun::cancel() {
    if (cancelled_) cancelled_->store(true);
}

void ShareRun::finish(const Outcome& outcome) {
    source_.reset();
    progress_ = 0;
    cancelled_.reset();
    emit sharingChanged();
    if (outcome.output)
        emit finished(outcome.source, *outcome.output);
    else
        emit failed(outcome.source, outcome.error, outcome.cancelled);
}

} // namespace reelmend
