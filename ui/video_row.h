// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/rounded_panel.h"

#include <QMargins>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QColor;
class QHBoxLayout;
class QLabel;
class QPixmap;
class QPushButton;

namespace reelmend {

class FittedLabel;
struct FrameLocation;
class ThumbnailCache;
class ThumbnailView;

// The row every video is shown in, in the list and in a playlist card: its state icon, the
// picture of its last frame, its name over a line of status texts, and buttons at the end.
// The kinds of row add their own texts to the status line and their own buttons.
class VideoRow : public RoundedPanel {
    Q_OBJECT

public:
    struct Shape {
        QString namePrefix; // the parts are named prefix + "Icon", "Name", "Status"
        QMargins margins;
        int iconWidth = 0;
        QSize thumbnailSize;
        int textSpacing = 0;   // between the name and the status line
        int statusSpacing = 0; // between the texts of the status line
    };

    // thumbnails must outlive the row.
    VideoRow(ThumbnailCache& thumbnails, const Shape& shape, QWidget* parent = nullptr);

protected:
    // What every row shows: its name, the picture of its last frame, its state.
    void showName(const QString& name);
    void showFrame(const std::optional<FrameLocation>& frame, const QString& videoName);
    void showStatus(const QString& text, const QColor& colour);
    void showStateIcon(const QPixmap& icon);

    // A secondary text on the status line, after those before it, shortened with an ellipsis
    // when the row is too narrow for it (at the end, or in the middle for a file name).
    FittedLabel* addStatusText(const QString& objectName, Qt::TextElideMode elide = Qt::ElideRight);
    // The room left on the status line goes here.
    void addStatusStretch();
    // A button after the texts, after those before it, named for screen readers.
    QPushButton* addPlayButton(const QString& objectName);
    void addTrailing(QWidget* widget);
    // "Share…", and in its place while this video is shared, how far the share is and a button
    // that cancels it; named with namePrefix ("" gives "shareButton", "shareProgress",
    // "cancelShareButton"; "entry" gives "entryShareButton", ...).
    void addShareControls(const QString& namePrefix, std::function<void()> share,
                          std::function<void()> cancel);
    // offered: the video has a movie to share; enabled: no other share runs; progress: this
    // video is being shared.
    void showShareState(bool offered, bool enabled, std::optional<double> progress);

private:
    QHBoxLayout* row_;
    QLabel* icon_;
    ThumbnailView* thumbnail_;
    FittedLabel* name_;
    QLabel* status_;
    QHBoxLayout* statusLine_;
    QPushButton* share_ = nullptr;
    QLabel* shareProgress_ = nullptr;
    QPushButton* cancelShare_ = nullptr;
};

} // namespace reelmend
