// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/video_row.h"

#include "model/repair_item.h"
#include "ui/fitted_label.h"
#include "ui/theme.h"
#include "ui/thumbnail_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reelmend {

// Lays out the parts common to every video row and gives derived rows the helpers to fill and
// extend them. The row runs from icon and thumbnail through the text column to whatever is
// appended later, so the order of the add calls is the order on screen. The show methods may be
// called again at each change of the item. Only showShareState has a precondition:
// addShareControls must have run, because the share widgets are null until then.
VideoRow::VideoRow(ThumbnailCache& thumbnails, const Shape& shape, QWidget* parent)
    : RoundedPanel(parent)
    , row_(new QHBoxLayout(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row_->setContentsMargins(shape.margins);
    row_->setSpacing(12);

    icon_ = new QLabel(this);
    icon_->setObjectName(shape.namePrefix + QStringLiteral("Icon"));
    // A fixed width keeps the names of different rows aligned, whatever icon each one shows.
    icon_->setFixedWidth(shape.iconWidth);
    icon_->setAlignment(Qt::AlignCenter);
    row_->addWidget(icon_);
    // As tall as the two lines of text beside it, so the row keeps its height.
    thumbnail_ = new ThumbnailView(thumbnails, shape.thumbnailSize, this);
    row_->addWidget(thumbnail_);

    auto* column = new QVBoxLayout;
    column->setSpacing(shape.textSpacing);
    // Eliding in the middle keeps the start of a file name and its extension readable.
    name_ = new FittedLabel(Qt::ElideMiddle, 1, this);
    name_->setObjectName(shape.namePrefix + QStringLiteral("Name"));
    name_->setFont(theme::body());
    column->addWidget(name_);
    statusLine_ = new QHBoxLayout;
    statusLine_->setSpacing(shape.statusSpacing);
    status_ = new QLabel(this);
    status_->setObjectName(shape.namePrefix + QStringLiteral("Status"));
    status_->setFont(theme::caption(QFont::Medium));
    statusLine_->addWidget(status_);
    column->addLayout(statusLine_);
    // The column has the only stretch here, so widgets appended to the row later sit at its right
    // end.
    row_->addLayout(column, 1);
}

void VideoRow::showName(const QString& name) {
    name_->setText(name);
}

void VideoRow::showFrame(const std::optional<FrameLocation>& frame, const QString& videoName) {
    // Passing the same frame again is cheap: the view updates its description and returns before
    // asking the cache.
    thumbnail_->setFrame(frame, videoName);
}

void VideoRow::showStatus(const QString& text, const QColor& colour) {
    status_->setText(text);
    theme::setTextColour(status_, colour);
}

void VideoRow::showStateIcon(const QPixmap& icon) {
    icon_->setPixmap(icon);
}

// The label starts empty and belongs to the row; the caller keeps the pointer to set its text.
FittedLabel* VideoRow::addStatusText(const QString& objectName, Qt::TextElideMode elide) {
    auto* text = new FittedLabel(elide, 1, this);
    text->setObjectName(objectName);
    text->setFont(theme::caption());
    // Shrinks before the state does, and takes only the room its text needs.
    text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    statusLine_->addWidget(text, 1);
    return text;
}

void VideoRow::addStatusStretch() {
    statusLine_->addStretch();
}

// No click is connected here; that is left to the caller, through the returned button.
QPushButton* VideoRow::addPlayButton(const QString& objectName) {
    auto* play = new QPushButton(this);
    play->setObjectName(objectName);
    play->setToolTip(tr("Play fixed video"));
    play->setAccessibleName(play->toolTip());
    row_->addWidget(play);
    return play;
}

void VideoRow::addTrailing(QWidget* widget) {
    // The layout makes the row the widget's parent, so the row deletes it.
    row_->addWidget(widget);
}

void VideoRow::addShareControls(const QString& namePrefix, std::function<void()> share,
                                std::function<void()> cancel) {
    const auto named = [&namePrefix](const char* name) {
        QString full = QString::fromLatin1(name);
        // Only the first letter is raised, to keep camel case: "card" and "cancelShareButton" give
        // "cardCancelShareButton".
        if (!namePrefix.isEmpty()) full = namePrefix + full.left(1).toUpper() + full.mid(1);
        return full;
    };
    share_ = new QPushButton(tr("Share…"), this);
    share_->setObjectName(named("shareButton"));
    share_->setToolTip(tr("Make a small MP4 to post or send"));
    row_->addWidget(share_);
    shareProgress_ = new QLabel(this);
    shareProgress_->setObjectName(named("shareProgress"));
    shareProgress_->setFont(theme::caption(QFont::Medium));
    row_->addWidget(shareProgress_);
    cancelShare_ = new QPushButton(tr("Cancel"), this);
    cancelShare_->setObjectName(named("cancelShareButton"));
    cancelShare_->setToolTip(tr("Stop making the MP4"));
    row_->addWidget(cancelShare_);
    // Hides all three controls, which would otherwise appear together with the row until the first
    // real state arrives.
    showShareState(false, false, std::nullopt);
    // The connections own the callbacks and end with the row, so whatever the callbacks refer to
    // must live as long as the row does.
    connect(share_, &QPushButton::clicked, this, std::move(share));
    connect(cancelShare_, &QPushButton::clicked, this, std::move(cancel));
}

void VideoRow::showShareState(bool offered, bool enabled, std::optional<double> progress) {
    // Progress wins over the offer: a share under way hides this button even when offered is true.
    // A progress of 0.0 counts as under way, since only the presence of a value is tested.
    share_->setVisible(offered && !progress);
    share_->setEnabled(enabled);
    shareProgress_->setVisible(progress.has_value());
    cancelShare_->setVisible(progress.has_value());
    if (progress)
        //: %1 is the percentage done.
        shareProgress_->setText(tr("Making MP4 %1%").arg(qRound(*progress * 100)));
}

} // namespace reelmend
