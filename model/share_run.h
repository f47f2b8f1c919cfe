// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/background_worker.h"
#include "platform/local_file.h"
#include "share/share_options.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

namespace reelmend {

// Makes one share at a time, a small H.264 MP4 of a repaired movie or an AVI, on a worker of its
// own beside the repair batch; the main thread never encodes. What is being shared and how far
// it is are published for the rows that show the work.
class ShareRun : public QObject {
    Q_OBJECT

public:
    // How often the share's progress may reach the main thread (the end always does).
    static constexpr std::chrono::milliseconds kProgressInterval =
        BackgroundWorker::kProgressInterval;

    explicit ShareRun(QObject* parent = nullptr);
    // A share still running stops at its next check and removes its unfinished file; the worker
    // is waited for, so nothing is left behind.
    ~ShareRun() override;

    bool isSharing() const { return source_.has_value(); }
    // The file being shared; nothing between shares.
    const std::optional<LocalFile>& source() const { return source_; }
    double progress() const { return progress_; }

    // Shares source into outputFolder, or beside it without one. False, and nothing started,
    // while another share runs.
    bool start(const LocalFile& source, const ShareOptions& options,
               const std::optional<LocalFile>& outputFolder);
    // The share stops at its next check; failed() follows with cancelled set.
    void cancel();

signals:
    void sharingChanged();
    void progressChanged();
    void finished(const reelmend::LocalFile& source, const reelmend::LocalFile& output);
    void failed(const reelmend::LocalFile& source, const QString& message, bool cancelled);

private:
    struct Outcome;
    void finish(const Outcome& outcome);

    std::optional<LocalFile> source_;
    double progress_ = 0;
    BackgroundWorker worker_;
};

} // namespace reelmend
