// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/repair_row_view.h"

#include "model/app_model.h"
#include "platform/platform_words.h"
#include "ui/fitted_label.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/thumbnail_view.h"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMargins>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace reelmend {
namespace {

// Draws one item as a row and turns clicks into model calls that carry the item's id. Updates go
// through refresh(), which derives a presentation from the held copy, sets texts and button
// visibility, then starts, leaves running or skips the two animations. The animations feed
// applyStateColour() and applySelection(), which record the value on screen so that a later change
// can start from it.
constexpr int kButtonIcon = 16;

// An empty colour undoes what an earlier refresh set, which would otherwise stay on the label when
// its text changes form.
void setTextColour(QWidget* widget, const std::optional<QColor>& colour) {
    if (!colour) {
        widget->setPalette(QPalette()); // back to the inherited text colour
        return;
    }
    theme::setTextColour(widget, *colour);
}

} // namespace

RepairRowView::RepairRowView(AppModel& model, ThumbnailCache& thumbnails, const RepairItem& item,
                             QWidget* parent)
    : VideoRow(thumbnails,
               Shape{QStringLiteral("row"), QMargins(8, 8, 8, 8), 28, QSize(44, 33), 4, 8}, parent)
    , model_(model)
    , item_(item) {
    setObjectName(QStringLiteral("repairRow"));
    setRadius(9);

    detail_ = addStatusText(QStringLiteral("rowDetail"));
    failure_ = addStatusText(QStringLiteral("rowFailure"), Qt::ElideMiddle);
    addStatusStretch();

    play_ = addPlayButton(QStringLiteral("playButton"));
    reveal_ = new QPushButton(this);
    reveal_->setObjectName(QStringLiteral("revealButton"));
    reveal_->setToolTip(platform_words::text(platform_words::showInFileManager));
    reveal_->setAccessibleName(reveal_->toolTip());
    addTrailing(reveal_);
    // The callbacks read item_ when they run, so after setItem() they use the new item's id.
    addShareControls(
        QString(), [this] { model_.showShare(item_.id); }, [this] { model_.cancelShare(); });
    // The MP4 shared last, at hand after its banner has gone.
    sharedMovie_ = new QPushButton(this);
    sharedMovie_->setObjectName(QStringLiteral("sharedMovieButton"));
    //: A button on a row that was shared: the MP4 made of it.
    sharedMovie_->setText(tr("MP4"));
    // setMenu() does not take ownership, so the button is made the menu's parent.
    auto* sharedMenu = new QMenu(sharedMovie_);
    sharedMenu->setObjectName(QStringLiteral("sharedMovieMenu"));
    sharedMenu->addAction(tr("Open MP4"), this, [this] { model_.openSharedMovie(item_.id); });
    sharedMenu->addAction(platform_words::text(platform_words::showInFileManager), this,
                          [this] { model_.revealSharedMovie(item_.id); });
    sharedMovie_->setMenu(sharedMenu);
    addTrailing(sharedMovie_);
    // While the video comes from a printer the fetch owns it: it can be stopped, not removed.
    cancelFetch_ = new QPushButton(tr("Cancel"), this);
    cancelFetch_->setObjectName(QStringLiteral("cancelFetchButton"));
    cancelFetch_->setToolTip(tr("Stop fetching from the printer"));
    addTrailing(cancelFetch_);
    remove_ = new QToolButton(this);
    remove_->setObjectName(QStringLiteral("removeButton"));
    remove_->setToolTip(tr("Remove from list"));
    remove_->setAccessibleName(remove_->toolTip());
    remove_->setAutoRaise(true);
    // Hidden while a batch runs, it keeps its room, so the buttons beside it stay in place.
    QSizePolicy keepRoom = remove_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    remove_->setSizePolicy(keepRoom);
    addTrailing(remove_);

    // Actions name the row by its id; the model looks it up as it is now.
    connect(play_, &QPushButton::clicked, this, [this] { model_.activateItem(item_.id); });
    connect(reveal_, &QPushButton::clicked, this, [this] { model_.revealItem(item_.id); });
    connect(remove_, &QToolButton::clicked, this, [this] { model_.removeItem(item_.id); });
    connect(cancelFetch_, &QPushButton::clicked, this, [this] { model_.cancelFetch(item_.id); });

    stateAnimation_.setDuration(250);
    stateAnimation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&stateAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applyStateColour(value.value<QColor>()); });
    selectionAnimation_.setDuration(200);
    selectionAnimation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&selectionAnimation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { applySelection(value.toDouble()); });

    tintButtons();
    // Comes last because it uses the widgets and animations set up above; the first state appears
    // without a fade.
    refresh(false);
}

// shown_ still describes the old item when refresh() starts, which is how the change of state is
// noticed.
void RepairRowView::setItem(const RepairItem& item) {
    item_ = item;
    refresh(true);
}

// Content is set at once; the state colour and the selection then each start a fade, let a running
// one go on, or jump to the final value.
void RepairRowView::refresh(bool animate) {
    // A hidden row takes its final look at once.
    animate = animate && isVisible();
    // Read before shown_ is overwritten, as the fade below depends on the old role and on whether
    // there was a status text to fade from.
    const StateColour previousRole = shown_.stateColour;
    const bool hadState = !shown_.statusText.isEmpty();
    shown_ = presentRepairRow(item_);

    showName(item_.inputURL.fileName());
    showFrame(item_.lastFrame, item_.inputURL.fileName());
    detail_->setText(shown_.detailText);
    detail_->setVisible(!shown_.detailText.isEmpty());
    setTextColour(detail_, shown_.detailIsSecondary ? std::optional(theme::secondary(palette()))
                                                    : std::nullopt);
    failure_->setText(shown_.failureText);
    failure_->setVisible(!shown_.failureText.isEmpty());
    setTextColour(failure_, theme::secondary(palette()));

    play_->setVisible(shown_.finished);
    reveal_->setVisible(shown_.finished);
    sharedMovie_->setVisible(item_.sharedMovie.has_value());
    if (item_.sharedMovie)
        //: %1 is the MP4's file name.
        sharedMovie_->setToolTip(tr("Shared as %1").arg(item_.sharedMovie->fileName()));
    setRemovable(!model_.isProcessing());
    refreshShare();

    const QColor target = stateColour(shown_.stateColour, palette());
    const bool stateAnimating = stateAnimation_.state() == QAbstractAnimation::Running;
    // The fade starts from the colour on screen, not the old role's colour, so a change in the
    // middle of a fade goes on from the mixed colour without a jump.
    if (animate && hadState && previousRole != shown_.stateColour) {
        stateAnimation_.stop();
        stateAnimation_.setStartValue(stateColourShown_);
        stateAnimation_.setEndValue(target);
        stateAnimation_.start();
        applyStateColour(stateColourShown_); // the icon's shape changes at once
    } else if (stateAnimating && stateAnimation_.endValue().value<QColor>() == target) {
        // A fade already heading for this colour keeps running; only the text and icon are renewed
        // in its current colour. Otherwise a refresh 100 ms into the fade would cut it short.
        applyStateColour(stateColourShown_);
    } else {
        // Covers the first state, hidden rows, an unchanged role at rest, and a target that
        // differs only because the palette did.
        stateAnimation_.stop();
        applyStateColour(target);
    }

    const double selection = model_.selectedItemID() == item_.id ? 1.0 : 0.0;
    const bool selectionAnimating = selectionAnimation_.state() == QAbstractAnimation::Running;
    // Where the selection will end up, not what shows now. If a row fading from 0 to 1 is at 0.4
    // when refreshed, heading is 1 and equals selection, so neither branch below runs and the fade
    // goes on. If it is deselected at 0.4, heading 1 differs from 0 and a new fade runs from 0.4
    // to 0.
    const double heading =
        selectionAnimating ? selectionAnimation_.endValue().toDouble() : selectionShown_;
    if (heading != selection && animate) {
        selectionAnimation_.stop();
        selectionAnimation_.setStartValue(selectionShown_);
        selectionAnimation_.setEndValue(selection);
        selectionAnimation_.start();
    } else if (heading != selection || !selectionAnimating) {
        // Also reached at rest with nothing changed, so that the fill and border are made again
        // from the current palette's green.
        selectionAnimation_.stop();
        applySelection(selection);
    }
}

// Only the row whose id matches the share under way passes a progress value; other rows pass none.
void RepairRowView::refreshShare() {
    const bool sharingThis = model_.sharingItemID() == item_.id;
    const ShareOffer offer = model_.shareOffer(item_);
    showShareState(offer.offered, offer.usable,
                   sharingThis ? std::optional(model_.shareRun().progress()) : std::nullopt);
}

// Fetching takes precedence over removable, so the two buttons never show together; both are
// hidden when nothing is fetched and removable is false.
void RepairRowView::setRemovable(bool removable) {
    const bool fetching = !item_.fetchingFrom.isEmpty();
    cancelFetch_->setVisible(fetching);
    remove_->setVisible(removable && !fetching);
}

// Runs on each step of a fade as well as on direct changes. The colour is recorded first, since
// refresh() takes it as the start of the next fade.
void RepairRowView::applyStateColour(const QColor& colour) {
    stateColourShown_ = colour;
    showStatus(shown_.statusText, colour);
    // A refresh that changes only the status text, such as one at rest, stops here and keeps the
    // icon already drawn.
    if (iconDrawn_ == shown_.iconName && iconColourDrawn_ == colour) return;
    iconDrawn_ = shown_.iconName;
    iconColourDrawn_ = colour;
    showStateIcon(iconPixmap(shown_.iconName, colour, QFontInfo(theme::title2()).pixelSize(),
                             devicePixelRatioF()));
}

// amount runs from 0 to 1 and scales opacity and border width together: 0.5 gives a fill of 0.08,
// a border of 0.425 and a width of 1.5. At 0 both colours are fully transparent.
void RepairRowView::applySelection(double amount) {
    selectionShown_ = amount;
    const QColor green = theme::green(palette());
    setFill(theme::withOpacity(green, 0.16 * amount));
    setBorder(theme::withOpacity(green, 0.85 * amount), 1 + amount);
}

// The colour is fixed into each icon as it is made, so this must run again after a palette change.
void RepairRowView::tintButtons() {
    const QColor text = palette().color(QPalette::ButtonText);
    play_->setIcon(tintedIcon(QStringLiteral("play.fill"), text, kButtonIcon));
    reveal_->setIcon(tintedIcon(QStringLiteral("folder"), text, kButtonIcon));
    remove_->setIcon(tintedIcon(QStringLiteral("xmark"), theme::secondary(palette()), kButtonIcon));
}

// Pressing another button while the left one is held sets pressed_ to false, so the left release
// that follows is no tap.
void RepairRowView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

// A tap needs a left press and a left release inside the row; dragging off before letting go
// cancels it.
void RepairRowView::mouseReleaseEvent(QMouseEvent* event) {
    const bool tapped = pressed_ && event->button() == Qt::LeftButton &&
                        rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (!tapped) return;
    model_.selectItem(item_.id);
}

// Qt sends press, release, double-click, release. The first release has selected the item; the
// last one does nothing, because pressed_ is already false and is not set here.
void RepairRowView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) model_.activateItem(item_.id);
}

void RepairRowView::changeEvent(QEvent* event) {
    VideoRow::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) return;
    // Forces the icon to be made again even when its name and colour match the last drawing.
    iconDrawn_.clear();
    tintButtons();
    // Both fades must stop before refresh(): a running one may be left to go on, with the state
    // fade still holding colours taken from the old palette.
    stateAnimation_.stop();
    selectionAnimation_.stop();
    refresh(false);
}

} // namespace reelmend
