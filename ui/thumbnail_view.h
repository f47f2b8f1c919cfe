// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/repair_item.h"

#include <QImage>
#include <QSize>
#include <QWidget>
#include <optional>

namespace reelmend {

class ThumbnailCache;

// A small picture of a video's last whole frame, the finished print: a neutral placeholder
// until the cache has decoded it, and for good when it does not decode. Screen readers meet it
// as a graphic described as "Last frame of NAME"; it takes no focus and no clicks, so the row
// around it keeps them.
class ThumbnailView : public QWidget {
    Q_OBJECT

public:
    // size is fixed and has the cache's aspect, 4:3. cache must outlive the view.
    ThumbnailView(ThumbnailCache& cache, QSize size, QWidget* parent = nullptr);

    // Shows that frame of the named video; without one, the placeholder.
    void setFrame(const std::optional<FrameLocation>& frame, const QString& videoName);
    // The picture drawn; a null image while the placeholder shows.
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void takePicture();

    ThumbnailCache& cache_;
    std::optional<FrameLocation> frame_;
    QImage picture_;
};

} // namespace reelmend
