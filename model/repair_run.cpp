#include "engine/video_repair_error.h"
#include "model/app_model.h"
#include "model/file_urls.h"
#include "model/preference_keys.h"

#include <QPointer>
#include <QSettings>
#include <QThreadPool>
#include <limits>

namespace reelmend {
namespace {

// Errors that say the file itself cannot be repaired, as opposed to a failure around it.
bool isCompatibilityError(VideoRepairError error) {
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
struct AppModel::RepairBatch {
    QSet<QUuid> itemIDs;
    std::optional<QUrl> folder; // the output folder when the batch started
    QList<QUrl> accessURLs;     // folders opened for the whole batch
    QList<QUrl> finishedOutputs;
    qsizetype itemCount = 0;
    qsizetype position = 0;
    bool cancelled = false;
};

// What came back from the engine for one video.
struct AppModel::EngineOutcome {
    QUuid itemID;
    QUrl aviURL;
    bool aviAccessStarted = false;
    std::optional<RepairResult> result;
    QString error;
    bool incompatible = false;
};

void AppModel::startRepairs(bool retryFailed) {
    if (isProcessing_) return;
    auto batch = std::make_shared<RepairBatch>();
    for (const RepairItem& item : items_) {
        const auto kind = item.state.kind();
        if (kind == RepairState::Kind::queued || (retryFailed && kind == RepairState::Kind::failed))
            batch->itemIDs.insert(item.id);
    }
    if (batch->itemIDs.isEmpty()) return;
    batch->folder = outputFolder_;
    setProcessing(true);
    repairTask_ = batch;
    QPointer<AppModel> model(this);
    services_.scheduler->scheduleAfter(std::chrono::nanoseconds::zero(), [model, batch] {
        if (model) model->runRepairBatch(batch);
    });
}

void AppModel::cancelRepairs() {
    dismissBanner();
    setSelectedItemID(std::nullopt);
    if (repairTask_) repairTask_->cancelled = true;
}

void AppModel::autoConvertChanged() {
    dismissBanner();
    setSelectedItemID(std::nullopt);
    if (autoConvert_) scheduleAutomaticStart();
}

void AppModel::scheduleAutomaticStart() {
    QPointer<AppModel> model(this);
    // One turn of the event loop first, so the caller's own work and view updates finish.
    services_.scheduler->scheduleAfter(std::chrono::nanoseconds::zero(), [model] {
        if (model && model->autoConvert_ && !model->isProcessing_ && model->queuedCount() > 0)
            model->startRepairs(false);
    });
}

void AppModel::runRepairBatch(std::shared_ptr<RepairBatch> batch) {
    // Folder access once per folder for the whole batch, not once per file.
    if (batch->folder) {
        if (const std::optional<QUrl> access = beginFolderAccess(*batch->folder))
            batch->accessURLs.append(*access);
    } else {
        QSet<QString> opened;
        for (const RepairItem& item : items_) {
            if (!batch->itemIDs.contains(item.id)) continue;
            const std::optional<QUrl> access = beginFolderAccess(parentFolderURL(item.inputURL));
            if (!access) continue;
            const QString key = folderKey(*access);
            if (opened.contains(key)) {
                stopFolderAccess(*access);
                continue;
            }
            opened.insert(key);
            batch->accessURLs.append(*access);
        }
    }
    batch->itemCount = items_.size();
    processNextPosition(std::move(batch));
}

void AppModel::processNextPosition(std::shared_ptr<RepairBatch> batch) {
    while (!batch->cancelled && batch->position < batch->itemCount) {
        const qsizetype position = batch->position++;
        const RepairItem item = items_[position];
        if (!batch->itemIDs.contains(item.id)) continue;

        focusItem(item.id);
        updateItem(item.id, [](RepairItem& row) {
            row.state = RepairState::analyzing();
            row.progress = 0;
        });
        const QUrl avi = item.inputURL;
        const bool aviAccess = services_.folderAccess->startAccess(avi.toLocalFile());

        if (const std::optional<QUrl> earlier = existingOutputURL(avi, batch->folder)) {
            const std::optional<double> duration = videoDurationInFolder(*earlier);
            markAlreadyConverted(item.id, *earlier, duration);
            batch->finishedOutputs.append(*earlier);
            enqueueRepairedOutput(item.id, avi, *earlier, duration);
            if (aviAccess) services_.folderAccess->stopAccess(avi.toLocalFile());
            continue;
        }

        const QUrl outputFolder = batch->folder ? *batch->folder : parentFolderURL(avi);
        const std::filesystem::path input = toFilesystemPath(avi);
        const std::filesystem::path output =
            TimelapseRepairer::outputURL(input, toFilesystemPath(outputFolder));
        updateItem(item.id, [](RepairItem& row) { row.state = RepairState::repairing(); });

        if (!engineThreads_) {
            engineThreads_ = std::make_unique<QThreadPool>();
            engineThreads_->setMaxThreadCount(1);
        }
        AppModel* const self = this; // only the target of queued calls, never used here
        const QPointer<AppModel> model(this);
        const QUuid id = item.id;
        engineThreads_->start([self, model, batch, id, avi, aviAccess, input, output,
                               repairer = repairer_, cancelled = engineCancelled_] {
            EngineOutcome outcome{id, avi, aviAccess, std::nullopt, {}, false};
            // Progress and the outcome cross to the main thread as queued calls; the model waits
            // for this thread before it goes away, so posting to it here is safe.
            const auto progress = [self, model, id](double fraction) {
                QMetaObject::invokeMethod(
                    self,
                    [model, id, fraction] {
                        if (model) model->setProgress(fraction, id);
                    },
                    Qt::QueuedConnection);
            };
            try {
                outcome.result = repairer.repair(input, output, progress,
                                                 [cancelled] { return cancelled->load(); });
            } catch (const VideoRepairException& e) {
                outcome.error = QString::fromUtf8(e.what());
                outcome.incompatible = isCompatibilityError(e.error());
            } catch (const std::exception& e) {
                outcome.error = QString::fromLocal8Bit(e.what());
            }
            QMetaObject::invokeMethod(
                self,
                [model, batch, outcome] {
                    if (model) model->finishRepairOfItem(batch, outcome);
                },
                Qt::QueuedConnection);
        });
        return; // the walk goes on when the engine's outcome arrives
    }
    finishRepairBatch(std::move(batch));
}

void AppModel::finishRepairOfItem(std::shared_ptr<RepairBatch> batch,
                                  const EngineOutcome& outcome) {
    if (outcome.result) {
        const QUrl movie = fromFilesystemPath(outcome.result->outputURL);
        const RepairResult& result = *outcome.result;
        updateItem(outcome.itemID, [&](RepairItem& row) {
            row.state = RepairState::completed();
            row.progress = 1;
            row.outputURL = movie;
            row.frameCount = result.frameCount;
            row.duration = result.duration;
        });
        batch->finishedOutputs.append(movie);
        countConversion();
        enqueueRepairedOutput(outcome.itemID, outcome.aviURL, movie, result.duration);
    } else {
        updateItem(outcome.itemID, [&](RepairItem& row) {
            row.state = RepairState::failed(outcome.error);
            row.progress = 0;
        });
        failWaitingEntries(outcome.itemID);
        if (selectedItemID_ == outcome.itemID) setSelectedItemID(std::nullopt);
        reportError(fileName(outcome.aviURL), outcome.error, outcome.incompatible);
    }
    if (outcome.aviAccessStarted) services_.folderAccess->stopAccess(outcome.aviURL.toLocalFile());
    processNextPosition(std::move(batch));
}

void AppModel::finishRepairBatch(std::shared_ptr<RepairBatch> batch) {
    flushPendingConversions();
    if (revealWhenFinished_ && !batch->finishedOutputs.isEmpty())
        revealInFinder(batch->finishedOutputs.back());
    for (const QUrl& access : batch->accessURLs) stopFolderAccess(access);
    setProcessing(false);
    if (repairTask_ == batch) repairTask_.reset();
    if (autoConvert_ && queuedCount() > 0) scheduleAutomaticStart();
}

void AppModel::focusItem(const QUuid& itemID) {
    for (const PlaybackQueueItem& entry : playbackQueue_) {
        if (entry.sourceItemID == itemID && entry.playlistID && isUnfinished(entry.state)) {
            setSelectedItemID(std::nullopt);
            setExpandedPlaylistID(entry.playlistID);
            return;
        }
    }
    setSelectedItemID(itemID);
    requestScroll(itemID);
}

void AppModel::setProgress(double fraction, const QUuid& itemID) {
    updateItem(itemID, [fraction](RepairItem& row) { row.progress = fraction; });
}

void AppModel::countConversion() {
    const QString key = QLatin1String(preference_keys::pendingAnalyticsConversions);
    constexpr qint64 kHighest = std::numeric_limits<qint64>::max() - 1;
    const qint64 stored = std::min(defaults_.value(key).toLongLong(), kHighest);
    defaults_.setValue(key, stored + 1);
}

void AppModel::waitForEngine() {
    if (engineThreads_) engineThreads_->waitForDone();
}

} // namespace reelmend
