// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/playlist_entry_view.h"

#include "model/app_model.h"
#include "ui/busy_indicator.h"
#include "ui/fitted_label.h"
#include "ui/icons.h"
#include "ui/playlist_entry_presentation.h"
#include "ui/theme.h"
#include "ui/thumbnail_view.h"

#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace reelmend {

// Shows one video of a playlist as a row, adding a duration, a busy indicator, a play button and
// share controls to what VideoRow provides. setEntry keeps a copy of the item and redraws the row
// from presentPlaylistEntry; refreshFrame and refreshShare redraw just their own part from that
// copy and the model's present state. The buttons' handlers read the same copy, so the row means
// nothing until setEntry has run once.
PlaylistEntryView::PlaylistEntryView(AppModel& model, ThumbnailCache& thumbnails,
                                     const QUuid& playlistID, QWidget* parent)
    : VideoRow(thumbnails,
               Shape{QStringLiteral("entry"), QMargins(14, 9, 14, 9), 24, QSize(40, 30), 3, 6},
               parent)
    , model_(model)
    , playlistID_(playlistID) {
    setObjectName(QStringLiteral("playlistEntry"));
    setRadius(8);
    duration_ = addStatusText(QStringLiteral("entryDuration"));
    addStatusStretch();

    busy_ = new BusyIndicator(this);
    busy_->setObjectName(QStringLiteral("entryBusyIndicator"));
    addTrailing(busy_);
    play_ = addPlayButton(QStringLiteral("entryPlayButton"));
    addShareControls(
        QStringLiteral("entry"),
        [this] {
            const QUuid playlist = playlistID_;
            const QUuid entry = item_.id;
            model_.showShareForEntry(playlist, entry);
        },
        [this] { model_.cancelShare(); });
    // Copies: the card may be redrawn by what the click sets off.
    connect(play_, &QPushButton::clicked, this, [this] {
        const QUuid playlist = playlistID_;
        const QUuid entry = item_.id;
        model_.playPlaylistItem(playlist, entry);
    });
}

void PlaylistEntryView::changeEvent(QEvent* event) {
    VideoRow::changeEvent(event);
    // The colours and tinted icons were worked out from the old palette, so the whole entry is
    // drawn again. A null id means setEntry has not run yet and there is nothing to redraw.
    if (event->type() == QEvent::PaletteChange && !item_.id.isNull()) setEntry(item_);
}

void PlaylistEntryView::refreshFrame() {
    showFrame(model_.playlistEntryFrames().lastFrame(playlistID_, item_), item_.displayName);
}

void PlaylistEntryView::setEntry(const SavedPlaylistItem& item) {
    // Stored first, because refreshFrame and refreshShare read item_ and not the argument. On a
    // palette change the argument is item_ itself.
    item_ = item;
    refreshFrame();
    const PlaylistEntryPresentation shown = presentPlaylistEntry(item);
    const QPalette& colours = palette();
    const QColor colour = stateColour(shown.stateColour, colours);
    const QColor green = theme::green(colours);

    showStateIcon(iconPixmap(shown.iconName, colour, QFontInfo(theme::title3()).pixelSize() - 4,
                             devicePixelRatioF()));
    showName(item.displayName);
    showStatus(shown.statusText, colour);
    duration_->setText(shown.durationText);
    duration_->setVisible(!shown.durationText.isEmpty());
    theme::setTextColour(duration_, theme::secondary(colours));
    // The transparent colours matter as much as the green: the same row is reused when its state
    // changes, so they take an earlier highlight away.
    setFill(shown.highlighted ? theme::withOpacity(green, 0.14) : QColor(Qt::transparent));
    setBorder(shown.highlighted ? theme::withOpacity(green, 0.75) : QColor(Qt::transparent), 1.5);
    busy_->setVisible(shown.highlighted);
    play_->setVisible(shown.offersPlay);
    play_->setIcon(tintedIcon(QStringLiteral("play.fill"), colours.color(QPalette::ButtonText)));
    refreshShare();
}

void PlaylistEntryView::refreshShare() {
    // With no share under way the optional is empty and compares unequal to any id, so progress
    // goes to the shared video's row alone.
    const bool sharingThis = model_.sharingItemID() == item_.id;
    const ShareOffer offer = model_.shareOffer(item_);
    showShareState(offer.offered, offer.usable,
                   sharingThis ? std::optional(model_.shareRun().progress()) : std::nullopt);
}

} // namespace reelmend
