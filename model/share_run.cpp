// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/share_run.h"

#include "model/engine_messages.h"
#include "share/share_name.h"
#include "share/timelapse_sharer.h"

namespace reelmend {

// What came back from the worker.
struct ShareRun::Outcome {
    LocalFile source;
    // Empty when the share failed or was cancelled; finish chooses between its two signals by this
    // alone.
    std::optional<LocalFile> output;
    QString error;
    bool cancelled = false;
};

ShareRun::ShareRun(QObject* parent)
    : QObject(parent) {}

ShareRun::~ShareRun() {
    worker_.cancelAndWait();
}

bool ShareRun::start(const LocalFile& source, const ShareOptions& options,
                     const std::optional<LocalFile>& outputFolder) {
    // source_ doubles as the running flag, so it is set below before any signal goes out and reset
    // in finish.
    if (isSharing()) return false;
    source_ = source;
    progress_ = 0;
    emit sharingChanged();
    emit progressChanged();

    const std::filesystem::path input = source.native();
    // The name is settled before the worker starts. Without an output folder, nullopt is passed
    // on.
    const std::filesystem::path output =
        freeShareURL(input, outputFolder ? std::optional(outputFolder->native()) : std::nullopt);
    // What the worker posts runs on the main thread and dies with the run, so it may use this.
    const auto showProgress = [this](double fraction) {
        // A report handled after the share has ended must not bring its progress back.
        if (!isSharing()) return;
        progress_ = fraction;
        emit progressChanged();
    };
    const auto done = [this](const Outcome& outcome) { finish(outcome); };
    worker_.start([source, input, output, options, showProgress,
                   done](const BackgroundWorker::Job& job) {
        Outcome outcome{source, std::nullopt, {}, false};
        try {
            const ShareResult result = TimelapseSharer().share(
                input, options, output, job.pacedProgress(showProgress), job.cancellationTest());
            outcome.output = LocalFile(result.outputURL);
        } catch (const ShareException& e) {
            // Cancelling arrives as an exception like the other share errors; this flag is how
            // failed() tells them apart.
            outcome.cancelled = e.error() == ShareError::cancelled;
            outcome.error = shareErrorText(e.error());
        } catch (const std::bad_alloc&) {
            outcome.error = shareOutOfMemoryText();
        } catch (const std::exception& e) {
            outcome.error = QString::fromLocal8Bit(e.what());
        }
        // Reached on success and after each handled error, since only finish clears source_ and
        // lets another share start.
        job.post([done, outcome] { done(outcome); });
    });
    return true;
}

void ShareRun::cancel() {
    if (isSharing()) worker_.cancel();
}

void ShareRun::finish(const Outcome& outcome) {
    // Cleared before the signals, so their slots find isSharing() false. The signals take the file
    // from outcome, which holds its own copy.
    source_.reset();
    progress_ = 0;
    emit sharingChanged();
    if (outcome.output)
        emit finished(outcome.source, *outcome.output);
    else
        emit failed(outcome.source, outcome.error, outcome.cancelled);
}

} // namespace reelmend
