// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "access/folder_permissions.h"
#include "engine/timelapse_repairer.h"
#include "model/background_worker.h"
#include "model/earlier_movies.h"
#include "model/existing_output_lookup.h"
#include "model/video_list.h"
#include "platform/scheduler.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <chrono>
#include <memory>
#include <optional>

namespace reelmend {

// The repair run: a walk over the listed videos that are due, one at a time, each reused from
// an earlier repair or handed to the engine on a worker thread. The rows of the video list show
// where each video stands; what follows a video (playing it, counting it, an error message) is
// announced for the model to wire.
class RepairRun : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)

public:
    // How often a running repair's progress may reach the main thread (the end always does).
    static constexpr std::chrono::milliseconds kProgressInterval =
        BackgroundWorker::kProgressInterval;

    // Every reference must outlive the run.
    RepairRun(VideoList& videos, FolderPermissions& permissions, ExistingOutputLookup& lookup,
              EarlierMovies& earlierMovies, std::shared_ptr<Scheduler> scheduler,
              std::shared_ptr<FolderAccess> folderAccess, QObject* parent = nullptr);
    // A repair still running stops before its next frame and removes its unfinished movie; the
    // worker is waited for, so nothing is left behind.
    ~RepairRun() override;

    bool isProcessing() const { return isProcessing_; }

    // Repairs the queued videos (and the failed ones with retryFailed), after one turn of the
    // event loop. Nothing when a batch runs or nothing is due.
    void startRepairs(bool retryFailed);
    // The file being repaired finishes; the rest of the batch is left.
    void cancelRepairs();

signals:
    void isProcessingChanged();
    // The run turns to this video.
    void itemStarted(const QUuid& itemID);
    // A movie just written for the video (an earlier one goes to EarlierMovies).
    void itemRepaired(const QUuid& itemID, const reelmend::LocalFile& aviURL,
                      const reelmend::LocalFile& movie, std::optional<double> duration);
    void itemFailed(const QUuid& itemID, const reelmend::LocalFile& aviURL, const QString& error,
                    bool incompatible);
    // The batch ended; the movies it produced or reused, in order.
    void batchFinished(const QList<reelmend::LocalFile>& finishedOutputs);

private:
    friend class AppModelTestAccess;
    struct Batch;
    struct EngineOutcome;
    void setProcessing(bool processing);
    void runBatch(std::shared_ptr<Batch> batch);
    void processNext(std::shared_ptr<Batch> batch);
    void repairOnWorker(std::shared_ptr<Batch> batch, const QUuid& id, const LocalFile& avi,
                        bool aviAccess, const LocalFile& outputFolder);
    void finishItem(std::shared_ptr<Batch> batch, const EngineOutcome& outcome);
    void finishBatch(std::shared_ptr<Batch> batch);

    VideoList& videos_;
    FolderPermissions& permissions_;
    ExistingOutputLookup& lookup_;
    EarlierMovies& earlierMovies_;
    std::shared_ptr<Scheduler> scheduler_;
    std::shared_ptr<FolderAccess> folderAccess_;
    TimelapseRepairer repairer_;
    bool isProcessing_ = false;
    std::shared_ptr<Batch> batch_;
    BackgroundWorker engine_; // the engine never runs on the main thread
};

} // namespace reelmend
