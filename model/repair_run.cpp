// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/repair_run.h"

#include "engine/output_name.h"
#include "engine/video_repair_error.h"
#include "model/engine_messages.h"

#include <QPointer>
#include <QSet>

namespace reelmend {
namespace {

// Errors that say the file itself cannot be repaired, as opposed to a failure around it.
bool isCompatibilityError(VideoRepairError error) {
    // There is no default branch, so a compiler that checks switches can point at an enumerator
    // added later. The return after the switch covers a value outside the enumerators.
    switch (error) {
    case VideoRepairError::notAVI:
    case VideoRepairError::unsupportedVideo:
    case VideoRepairError::noRecoverableFrames:
    case VideoRepairError::invalidDimensions:
    case VideoRepairError::invalidFrameRate:
    case VideoRepairError::truncatedFile:
        return true;
    case VideoRepairError::cannotOpenInput:
    case VideoRepairError::cannotCreateOutput:
    case VideoRepairError::cancelled:
        return false;
    }
    return false;
}

} // namespace

// One batch while it runs.
struct RepairRun::Batch {
    // Collected when startRepairs is called; a video added to the list after that is not part of
    // this batch.
    QSet<QUuid> itemIDs;
    QList<QUuid> order;              // the batch's videos in list order, fixed when it starts
    std::optional<LocalFile> folder; // the output folder when the batch started
    std::optional<ExistingOutputLookup::Batch> lookup; // each folder listed once
    // What beginFolderAccess returned, one entry for each access still held; finishBatch stops
    // each entry once.
    QList<LocalFile> openedFolders;                    // for the whole batch
    QList<LocalFile> finishedOutputs;
    // Index in order of the next video to take, so it is already past the one being repaired.
    qsizetype position = 0;
    bool cancelled = false;
};

// What came back from the engine for one video.
struct RepairRun::EngineOutcome {
    QUuid itemID;
    LocalFile aviURL;
    // True when startAccess succeeded for aviURL; finishItem then owes the matching stopAccess.
    bool aviAccessStarted = false;
    // Set on success alone. Without it, finishItem reports error and incompatible instead.
    std::optional<RepairResult> result;
    QString error;
    bool incompatible = false;
};

RepairRun::RepairRun(VideoList& videos, FolderPermissions& permissions,
                     ExistingOutputLookup& lookup, EarlierMovies& earlierMovies,
                     std::shared_ptr<Scheduler> scheduler,
                     std::shared_ptr<FolderAccess> folderAccess, QObject* parent)
    : QObject(parent)
    , videos_(videos)
    , permissions_(permissions)
    , lookup_(lookup)
    , earlierMovies_(earlierMovies)
    , scheduler_(std::move(scheduler))
    , folderAccess_(std::move(folderAccess)) {}

RepairRun::~RepairRun() {
    // Waits in the destructor body, while the members that posted calls reach through this still
    // exist.
    engine_.cancelAndWait();
}

void RepairRun::setProcessing(bool processing) {
    if (isProcessing_ == processing) return;
    isProcessing_ = processing;
    emit isProcessingChanged();
}

void RepairRun::startRepairs(bool retryFailed) {
    if (isProcessing_) return;
    auto batch = std::make_shared<Batch>();
    for (const RepairItem& item : videos_.items()) {
        const auto kind = item.state.kind();
        if (kind == RepairState::Kind::queued || (retryFailed && kind == RepairState::Kind::failed))
            batch->itemIDs.insert(item.id);
    }
    if (batch->itemIDs.isEmpty()) return;
    batch->folder = permissions_.outputFolder();
    batch->lookup = lookup_.batch();
    // Set before the scheduled turn, so a second startRepairs in the meantime returns at its first
    // check and cannot begin a batch beside this one.
    setProcessing(true);
    // Kept from here on so that cancelRepairs also works before the scheduled turn: runBatch then
    // reaches processNext with cancelled set, and the batch ends without starting a video.
    batch_ = batch;
    // The scheduled call may come after the run is destroyed; the QPointer is null by then and the
    // call does nothing.
    QPointer<RepairRun> run(this);
    scheduler_->scheduleAfter(std::chrono::nanoseconds::zero(), [run, batch] {
        if (run) run->runBatch(batch);
    });
}

void RepairRun::cancelRepairs() {
    // The engine is not told. The flag is read by the loop condition in processNext, which is
    // reached again only after the current video has been dealt with.
    if (batch_) batch_->cancelled = true;
}

void RepairRun::runBatch(std::shared_ptr<Batch> batch) {
    // Folder access once per folder for the whole batch, not once per file.
    if (batch->folder) {
        if (const std::optional<LocalFile> access = permissions_.beginFolderAccess(*batch->folder))
            batch->openedFolders.append(*access);
    } else {
        // Without an output folder each movie goes beside its AVI, so the AVIs' own folders are
        // opened. An access already held is given back at once: if three videos yield the same
        // folder, it is begun three times, stopped twice here and once in finishBatch.
        QSet<LocalFile> opened;
        for (const RepairItem& item : videos_.items()) {
            if (!batch->itemIDs.contains(item.id)) continue;
            const std::optional<LocalFile> access =
                permissions_.beginFolderAccess(item.inputURL.parent());
            if (!access) continue;
            if (opened.contains(*access)) {
                permissions_.stopFolderAccess(*access);
                continue;
            }
            opened.insert(*access);
            batch->openedFolders.append(*access);
        }
    }
    // Built from the list as it is now, so videos removed since startRepairs drop out and the rest
    // follow the order of the rows.
    for (const RepairItem& item : videos_.items())
        if (batch->itemIDs.contains(item.id)) batch->order.append(item.id);
    processNext(std::move(batch));
}

void RepairRun::processNext(std::shared_ptr<Batch> batch) {
    while (!batch->cancelled && batch->position < batch->order.size()) {
        // The position moves on before the video is handled, so a skipped, reused or failed video
        // is not taken twice.
        const QUuid id = batch->order[batch->position++];
        const RepairItem* listed = videos_.find(id);
        if (!listed) continue; // removed since the batch started
        // Copied because listed points into the list's own storage, which the signal and the
        // updates below may change.
        const LocalFile avi = listed->inputURL;

        emit itemStarted(id);
        videos_.markAnalyzing(id);
        const bool aviAccess = folderAccess_->startAccess(avi);

        const std::optional<LocalFile> earlier = batch->lookup->existingOutput(avi, batch->folder);
        if (earlier) {
            earlierMovies_.use(id, avi, *earlier);
            batch->finishedOutputs.append(*earlier);
            if (aviAccess) folderAccess_->stopAccess(avi);
            // A reused movie needs no worker, so the loop goes straight to the next video instead
            // of calling itself.
            continue;
        }

        // Must come before the engine's first report is handled: setProgress ignores a row that is
        // not in the repairing state.
        videos_.markRepairing(id);
        repairOnWorker(batch, id, avi, aviAccess, batch->folder ? *batch->folder : avi.parent());
        return; // the walk goes on when the engine's outcome arrives
    }
    finishBatch(std::move(batch));
}

void RepairRun::repairOnWorker(std::shared_ptr<Batch> batch, const QUuid& id, const LocalFile& avi,
                               bool aviAccess, const LocalFile& outputFolder) {
    const std::filesystem::path input = avi.native();
    // The free name is chosen here, before the job starts; the job gets copies of both paths and
    // does not touch the list.
    const std::filesystem::path output = freeMovieURL(input, outputFolder.native());
    // What the worker posts runs on the main thread and dies with the run, so it may use this.
    const auto showProgress = [this, id](double fraction) { videos_.setProgress(id, fraction); };
    const auto showLastFrame = [this, id](const FrameLocation& frame) {
        videos_.setLastFrame(id, frame);
    };
    const auto finish = [this, batch](const EngineOutcome& outcome) { finishItem(batch, outcome); };
    engine_.start([id, avi, aviAccess, input, output, repairer = repairer_, showProgress,
                   showLastFrame, finish](const BackgroundWorker::Job& job) {
        EngineOutcome outcome{id, avi, aviAccess, std::nullopt, {}, false};
        // The last whole frame is known as soon as the frames are found, long before the copy
        // ends; the row shows it from then on.
        const auto framesFound = [&job, avi, showLastFrame](const AVIVideoInfo& info) {
            // Calling back() on an empty list of frames is undefined, so the row simply gets no
            // last frame.
            if (info.frames.empty()) return;
            const FrameLocation frame{avi, static_cast<qint64>(info.frames.back().offset),
                                      static_cast<qint64>(info.frames.back().size)};
            job.post([showLastFrame, frame] { showLastFrame(frame); });
        };
        try {
            outcome.result = repairer.repair(input, output, job.pacedProgress(showProgress),
                                             job.cancellationTest(), framesFound);
        } catch (const VideoRepairException& e) {
            // The exception is turned into text and a flag here, on the worker, so the main thread
            // receives plain values.
            outcome.error = repairErrorText(e.error());
            outcome.incompatible = isCompatibilityError(e.error());
        } catch (const std::bad_alloc&) {
            // std::bad_alloc is itself a std::exception, so its handler has to stand before the
            // general one to give this text.
            outcome.error = outOfMemoryText();
        } catch (const std::exception& e) {
            outcome.error = QString::fromLocal8Bit(e.what());
        }
        // Posted after success and after each handled error alike. The batch depends on it:
        // finishItem is what moves on to the next video.
        job.post([finish, outcome] { finish(outcome); });
    });
}

void RepairRun::finishItem(std::shared_ptr<Batch> batch, const EngineOutcome& outcome) {
    if (outcome.result) {
        const LocalFile movie(outcome.result->outputURL);
        const RepairResult& result = *outcome.result;
        // The row is updated before itemRepaired is emitted, so a slot that looks the video up
        // finds it completed with its movie.
        videos_.markCompleted(
            outcome.itemID, movie, result.frameCount, result.duration,
            {result.frameRateAssumed, result.skippedFrames, result.resynchronised});
        batch->finishedOutputs.append(movie);
        emit itemRepaired(outcome.itemID, outcome.aviURL, movie, result.duration);
    } else {
        videos_.markFailed(outcome.itemID, outcome.error);
        emit itemFailed(outcome.itemID, outcome.aviURL, outcome.error, outcome.incompatible);
    }
    // Pairs with startAccess in processNext, and comes after the signals so that their slots can
    // still use the AVI.
    if (outcome.aviAccessStarted) folderAccess_->stopAccess(outcome.aviURL);
    // One failed video does not end the batch; the walk resumes here in either case.
    processNext(std::move(batch));
}

void RepairRun::finishBatch(std::shared_ptr<Batch> batch) {
    // Announced while the batch's folders are still open, so a reveal of its last movie finds
    // them usable.
    emit batchFinished(batch->finishedOutputs);
    for (const LocalFile& folder : batch->openedFolders) permissions_.stopFolderAccess(folder);
    // isProcessing_ stays true during batchFinished, so a startRepairs called directly from a slot
    // of that signal returns without effect.
    setProcessing(false);
    // A slot of isProcessingChanged may already have started another batch; the comparison keeps
    // that one from being dropped.
    if (batch_ == batch) batch_.reset();
}

} // namespace reelmend
