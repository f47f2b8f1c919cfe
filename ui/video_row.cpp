// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/video_row.h"

#include "ui/fitted_label.h"
#include "ui/theme.h"
#include "ui/thumbnail_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reelmend {

VideoRow::VideoRow(ThumbnailCache& thumbnails, const Shape& shape, QWidget* parent)
    : RoundedPanel(parent)
    , row_(new QHBoxLayout(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row_->setContentsMargins(shape.margins);
    row_->setSpacing(12);

    icon_ = new QLabel(this);
    icon_->setObjectName(shape.namePrefix + QStringLiteral("Icon"));
    icon_->setFixedWidth(shape.iconWidth);
    icon_->setAlignment(Qt::AlignCenter);
    row_->addWidget(icon_);
    // As tall as the two lines of text beside it, so the row keeps its height.
    thumbnail_ = new ThumbnailView(thumbnails, shape.thumbnailSize, this);
    row_->addWidget(thumbnail_);

    auto* column = new QVBoxLayout;
    column->setSpacing(shape.textSpacing);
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
    row_->addLayout(column, 1);
}

QLabel* VideoRow::addStatusText(const QString& objectName) {
    auto* text = new QLabel(this);
    text->setObjectName(objectName);
    text->setFont(theme::caption());
    statusLine_->addWidget(text);
    return text;
}

QPushButton* VideoRow::addPlayButton(const QString& objectName) {
    auto* play = new QPushButton(this);
    play->setObjectName(objectName);
    play->setToolTip(tr("Play fixed video"));
    play->setAccessibleName(play->toolTip());
    row_->addWidget(play);
    return play;
}

void VideoRow::addTrailing(QWidget* widget) {
    row_->addWidget(widget);
}

} // namespace reelmend
