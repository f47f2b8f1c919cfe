// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/local_file.h"

#include <QMetaType>
#include <QString>
#include <QUuid>
#include <optional>

namespace reelmend {

// Where one video of the list stands. Only a failure carries a value: the error's description.
class RepairState {
public:
    enum class Kind {
        queued,
        analyzing,
        repairing,
        completed,
        alreadyConverted,
        failed,
        downloading, // fetched from a printer: the download runs (the repair follows)
    };

    static RepairState queued() { return RepairState(Kind::queued); }
    static RepairState analyzing() { return RepairState(Kind::analyzing); }
    static RepairState repairing() { return RepairState(Kind::repairing); }
    static RepairState completed() { return RepairState(Kind::completed); }
    static RepairState alreadyConverted() { return RepairState(Kind::alreadyConverted); }
    static RepairState downloading() { return RepairState(Kind::downloading); }
    static RepairState failed(QString description) {
        RepairState state(Kind::failed);
        state.failureDescription_ = std::move(description);
        return state;
    }

    Kind kind() const { return kind_; }
    const QString& failureDescription() const { return failureDescription_; }

    // A MOV exists for the video: written by this run of the application, or found from before.
    bool isFinished() const { return kind_ == Kind::completed || kind_ == Kind::alreadyConverted; }
    // The repair run is working on the video right now.
    bool isInProgress() const { return kind_ == Kind::analyzing || kind_ == Kind::repairing; }

    friend bool operator==(const RepairState&, const RepairState&) = default;

private:
    explicit RepairState(Kind kind)
        : kind_(kind) {}

    Kind kind_;
    QString failureDescription_;
};

// Where one whole JPEG frame of a video lies: the file and the frame's bytes in it.
struct FrameLocation {
    LocalFile fileURL;
    qint64 offset = 0;
    qint64 size = 0;

    friend bool operator==(const FrameLocation&, const FrameLocation&) = default;
};

// One row of the video list.
struct RepairItem {
    QUuid id = QUuid::createUuid();
    LocalFile inputURL; // the AVI
    RepairState state = RepairState::queued();
    double progress = 0;
    std::optional<LocalFile> outputURL;
    std::optional<qint64> frameCount; // frames written by a repair since the application started
    std::optional<double> duration;   // seconds
    bool frameRateAssumed = false;    // the AVI gave no rate: the movie plays at 24 fps
    qint64 skippedFrames = 0;         // frame chunks the repair left out: no whole JPEG in them
    bool resynchronised = false;      // the repair found its way past damaged chunk headers
    std::optional<LocalFile> sharedMovie; // the MP4 last shared from this video
    // The video's last whole frame, the finished print, once it is known: in the AVI when the
    // repair has found its frames, in the movie when an earlier repair is used.
    std::optional<FrameLocation> lastFrame;
    // The printer (its serial) the video is being fetched from, while the fetch has it: the
    // fetch downloads and repairs it, not the repair run.
    QString fetchingFrom{};

    friend bool operator==(const RepairItem&, const RepairItem&) = default;
};

} // namespace reelmend

Q_DECLARE_METATYPE(reelmend::RepairItem)
