// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/rounded_panel.h"

#include <QMargins>
#include <QSize>
#include <QString>
#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace reelmend {

class FittedLabel;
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
    // A secondary text on the status line, after those before it.
    QLabel* addStatusText(const QString& objectName);
    // A button after the texts, after those before it, named for screen readers.
    QPushButton* addPlayButton(const QString& objectName);
    void addTrailing(QWidget* widget);
    // "Share…", and in its place while this video is shared, how far the share is and a button
    // that cancels it; named with namePrefix ("" gives "shareButton", "shareProgress",
    // "cancelShareButton"; "entry" gives "entryShareButton", ...).
    void addShareControls(const QString& namePrefix);
    // offered: the video has a movie to share; enabled: no other share runs; progress: this
    // video is being shared.
    void showShareState(bool offered, bool enabled, std::optional<double> progress);

    QLabel* icon_;
    ThumbnailView* thumbnail_;
    FittedLabel* name_;
    QLabel* status_;
    QHBoxLayout* statusLine_;
    QPushButton* share_ = nullptr;
    QLabel* shareProgress_ = nullptr;
    QPushButton* cancelShare_ = nullptr;

private:
    QHBoxLayout* row_;
};

} // namespace reelmend
