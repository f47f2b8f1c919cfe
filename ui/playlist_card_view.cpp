// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/playlist_card_view.h"

#include "model/app_model.h"
#include "ui/divided_list.h"
#include "ui/icons.h"
#include "ui/playlist_entry_presentation.h"
#include "ui/playlist_entry_view.h"
#include "ui/playlist_summary_button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace reelmend {
namespace {

// Draws one playlist as a clickable summary, a row of playback buttons and a list of entries that
// slides open. setPlaylist stores a copy of the playlist and must come before the narrower
// updates, which patch that copy or redraw a single row. Rows are built on demand from the same
// copy, so it has to be current even for entries that have no view yet. Clicks go to the model,
// and a new expansion comes back through setExpanded. Changes of state end in showSummary, which
// also brings the playback buttons up to date.
constexpr int kDividerIndent = 50;
constexpr int kEntryInset = 6;
constexpr int kExpansionMilliseconds = 200;

// Asks for the size of the font really in use, because QFont::pixelSize gives -1 for a font that
// was set in points.
int pixelSize(const QFont& font) {
    return QFontInfo(font).pixelSize();
}

} // namespace

PlaylistCardView::PlaylistCardView(AppModel& model, ThumbnailCache& thumbnails, QWidget* parent)
    : RoundedPanel(parent)
    , model_(model)
    , thumbnails_(thumbnails) {
    setObjectName(QStringLiteral("playlistCard"));
    setRadius(12);
    // The fixed vertical policy holds the card to its size hint, so spare height in the
    // surrounding layout doesn't stretch it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    summary_ = new PlaylistSummaryButton(this);
    summary_->setObjectName(QStringLiteral("playlistSummaryButton"));
    auto* row = new QHBoxLayout(summary_);
    row->setContentsMargins(14, 11, 14, 11);
    row->setSpacing(12);
    const auto label = [this](const char* name, const QFont& font) {
        auto* made = new QLabel(summary_);
        made->setObjectName(QLatin1String(name));
        made->setFont(font);
        // The labels lie on top of the summary button; without this they, not the button, would be
        // the target of clicks on the text.
        made->setAttribute(Qt::WA_TransparentForMouseEvents);
        return made;
    };
    icon_ = label("playlistIcon", theme::title3());
    icon_->setFixedWidth(28);
    icon_->setAlignment(Qt::AlignCenter);
    row->addWidget(icon_);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    title_ = label("playlistTitle", theme::subheadline(QFont::Medium));
    titles->addWidget(title_);
    date_ = label("playlistDate", theme::caption());
    titles->addWidget(date_);
    row->addLayout(titles);
    row->addStretch();
    status_ = label("playlistStatus", theme::caption(QFont::Medium));
    row->addWidget(status_);
    chevron_ = label("playlistChevron", theme::caption());
    chevron_->setFixedWidth(16);
    chevron_->setAlignment(Qt::AlignCenter);
    row->addWidget(chevron_);
    column->addWidget(summary_);
    loopControls_ = makeLoopControls();
    column->addWidget(loopControls_);

    // Entries are built as they come into sight, each from the playlist as it is now.
    entries_ = new DividedList(
        [this](const QUuid& id) {
            // entries_ is read when the callback runs, by which time the assignment around it has
            // finished.
            auto* view = new PlaylistEntryView(model_, thumbnails_, playlist_.id, entries_);
            // value gives 0 for an unknown id, which would show the first entry, so entryIndex_
            // must hold each id before the list gets it. setPlaylist keeps to that order.
            view->setEntry(playlist_.items[entryIndex_.value(id)]);
            return view;
        },
        this);
    entries_->setObjectName(QStringLiteral("playlistEntries"));
    entries_->setDividers(DividedList::Dividers::beforeEach, kDividerIndent);
    entries_->setRowInset(kEntryInset);
    entries_->hide();
    column->addWidget(entries_);

    // The entries slide open and shut; shutting keeps them until they are out of sight.
    expansion_ = new QPropertyAnimation(entries_, "maximumHeight", this);
    expansion_->setDuration(kExpansionMilliseconds);
    expansion_->setEasingCurve(QEasingCurve::InOutQuad);
    // Runs only when a slide reaches its end, not when stop cuts it short. The height limit is
    // lifted so that open entries can grow later, and the list is hidden only if the last request
    // was to shut it.
    connect(expansion_, &QPropertyAnimation::finished, this, [this] {
        entries_->setMaximumHeight(QWIDGETSIZE_MAX);
        if (!expanded_) entries_->hide();
    });

    connect(summary_, &QAbstractButton::clicked, this, [this] {
        // The copy keeps the id steady even if playlist_ is replaced while the model handles the
        // call.
        const QUuid playlistID = playlist_.id;
        model_.togglePlaylistExpansion(playlistID);
    });
}

QWidget* PlaylistCardView::makeLoopControls() {
    auto* controls = new QWidget(this);
    controls->setObjectName(QStringLiteral("playlistLoopControls"));
    auto* row = new QHBoxLayout(controls);
    // The left margin lines the buttons up with the title: 14 for the summary's margin, 28 for the
    // icon and 12 for the spacing make 54.
    row->setContentsMargins(54, 0, 14, 10);
    row->setSpacing(8);
    const auto button = [controls, row](const QString& text, const char* name) {
        auto* made = new QPushButton(text, controls);
        made->setObjectName(QLatin1String(name));
        made->setFont(theme::caption(QFont::Medium));
        row->addWidget(made);
        return made;
    };
    //: Goes on playing the playlist after the user played a video themselves.
    resume_ = button(tr("Resume"), "playlistResumeButton");
    //: Opens the playlist's next video now.
    skip_ = button(tr("Skip"), "playlistSkipButton");
    //: Stops playing the playlist; its videos not yet played stay in the list.
    stop_ = button(tr("Stop"), "playlistStopButton");
    row->addStretch();
    connect(resume_, &QPushButton::clicked, this, [this] { model_.resumePlaylist(); });
    connect(skip_, &QPushButton::clicked, this, [this] { model_.skipPlaylistEntry(); });
    connect(stop_, &QPushButton::clicked, this, [this] { model_.stopPlaylist(); });
    const PlaybackQueue& queue = model_.playbackQueue();
    // A queue change can only affect which buttons show, while a loop control change can also
    // alter the status text, so that one goes to showSummary.
    connect(&queue, &PlaybackQueue::playbackQueueChanged, this,
            &PlaylistCardView::showLoopControls);
    connect(&queue, &PlaybackQueue::loopControlChanged, this, &PlaylistCardView::showSummary);
    controls->hide();
    return controls;
}

// Stop has no rule of its own and shows whenever the row does. Resume and Skip exclude each other:
// a paused playlist offers Resume and Stop, a playing one Skip and Stop. A complete playlist shows
// none, even if the queue still names it as running.
void PlaylistCardView::showLoopControls() {
    const PlaybackQueue& queue = model_.playbackQueue();
    const bool running = !playlist_.isComplete && queue.runningPlaylistID() == playlist_.id;
    loopControls_->setVisible(running);
    resume_->setVisible(running && queue.isPaused());
    skip_->setVisible(running && !queue.isPaused());
}

bool PlaylistCardView::isAnimating() const {
    return expansion_->state() == QAbstractAnimation::Running;
}

void PlaylistCardView::setPlaylist(const SavedPlaylist& playlist, bool expanded) {
    playlist_ = playlist;
    entryIndex_.clear();
    QList<QUuid> ids;
    ids.reserve(playlist_.items.size());
    for (qsizetype index = 0; index < playlist_.items.size(); ++index) {
        entryIndex_.insert(playlist_.items[index].id, index);
        ids.append(playlist_.items[index].id);
    }
    // The order counts as well as the ids: A, B against B, A has equal counts but differs at index
    // 0. Comparing the counts first also keeps idAt within range.
    bool sameEntries = entries_->count() == ids.size();
    for (qsizetype index = 0; sameEntries && index < ids.size(); ++index)
        sameEntries = entries_->idAt(index) == ids[index];
    // Rows are reset only if the ids or their order changed; otherwise the loop below gives the
    // existing views their new contents.
    if (!sameEntries) entries_->resetRows(ids);
    // Entries without a view are skipped, as the row callback reads playlist_ when it builds them.
    // as_const keeps the loop from detaching the shared list.
    for (const SavedPlaylistItem& item : std::as_const(playlist_.items))
        if (auto* view = entries_->rowAs<PlaylistEntryView>(item.id)) view->setEntry(item);
    showSummary();
    setExpanded(expanded);
}

void PlaylistCardView::setExpanded(bool expanded) {
    // Read before shown_ is set, so the first call never counts as a toggle. A card first set as
    // expanded appears open at once, and a later call with false slides it shut.
    const bool toggled = shown_ && expanded != expanded_;
    shown_ = true;
    expanded_ = expanded;
    showSummary();
    // In a hidden window nobody would see the slide, so the entries are switched directly below.
    if (toggled && window()->isVisible()) {
        animateExpansion();
        return;
    }
    if (isAnimating()) return; // the running slide ends in the right state
    entries_->setVisible(expanded);
}

// Takes over the completion fields only. The items and entryIndex_ stay as they are, so the rows
// need no rebuilding.
void PlaylistCardView::updateSummary(const SavedPlaylist& playlist) {
    playlist_.isComplete = playlist.isComplete;
    playlist_.completedAt = playlist.completedAt;
    showSummary();
}

void PlaylistCardView::updateEntry(const SavedPlaylistItem& entry) {
    const auto index = entryIndex_.constFind(entry.id);
    if (index == entryIndex_.cend()) return;
    // Stored before looking for a view, so that an entry still out of sight is built with the new
    // state later.
    playlist_.items[*index] = entry;
    if (auto* view = entries_->rowAs<PlaylistEntryView>(entry.id)) view->setEntry(entry);
    showSummary(); // "Queued" becomes "Playing"
}

void PlaylistCardView::refreshEntryFrame(const QUuid& entryID) {
    if (auto* view = entries_->rowAs<PlaylistEntryView>(entryID)) view->refreshFrame();
}

void PlaylistCardView::changeEvent(QEvent* event) {
    RoundedPanel::changeEvent(event);
    // The icons and text colours were made from the old palette and must be made again. Before the
    // first setPlaylist there is nothing to redraw.
    if (event->type() == QEvent::PaletteChange && shown_) showSummary();
}

void PlaylistCardView::refreshShares() {
    // The cast holds because the row callback makes nothing but PlaylistEntryView; another kind of
    // row would break it.
    for (QWidget* view : entries_->builtRows())
        static_cast<PlaylistEntryView*>(view)->refreshShare();
}

void PlaylistCardView::refreshEntryShare(const QUuid& entryID) {
    if (auto* view = entries_->rowAs<PlaylistEntryView>(entryID)) view->refreshShare();
}

void PlaylistCardView::showSummary() {
    const QPalette& colours = palette();
    const QColor green = theme::green(colours);
    const QColor accent = theme::accent(colours);
    const QColor secondary = theme::secondary(colours);
    // Shared by the border and the icon: green once complete, the accent colour until then. The
    // status text uses accentText instead of this tone while incomplete.
    const QColor tone = playlist_.isComplete ? green : accent;

    setFill(theme::withOpacity(secondary, 0.055));
    setBorder(theme::withOpacity(tone, playlist_.isComplete ? 0.22 : 0.28), 1);
    icon_->setPixmap(iconPixmap(playlist_.isComplete ? QStringLiteral("checkmark.circle.fill")
                                                     : QStringLiteral("play.circle.fill"),
                                tone, pixelSize(theme::title3()), devicePixelRatioF()));
    title_->setText(playlistTitle(playlist_));
    date_->setText(playlistDateText(playlist_.createdAt));
    theme::setTextColour(date_, secondary);
    status_->setText(statusText());
    theme::setTextColour(status_, playlist_.isComplete ? green : theme::accentText(colours));
    chevron_->setPixmap(
        iconPixmap(expanded_ ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
                   secondary, pixelSize(theme::caption()), devicePixelRatioF()));
    summary_->setToolTip(expanded_ ? tr("Collapse playlist") : tr("Expand playlist"));
    // The title is drawn by a separate label, so the button is given the same text for screen
    // readers.
    summary_->setAccessibleName(title_->text());
    showLoopControls();
}

// A complete playlist skips the queue and gets its stored status. Being paused is a state of the
// whole queue, so the id must match too; otherwise each incomplete card would read "Paused" when
// one of them is.
QString PlaylistCardView::statusText() const {
    const PlaybackQueue& queue = model_.playbackQueue();
    if (!playlist_.isComplete) {
        if (queue.isPaused() && queue.runningPlaylistID() == playlist_.id)
            //: The playlist waits after the user played a video themselves.
            return tr("Paused");
        if (queue.isStopped(playlist_.id))
            //: The user stopped the playlist before all its videos played.
            return tr("Stopped");
    }
    return SavedPlaylists::playlistStatusText(playlist_);
}

void PlaylistCardView::animateExpansion() {
    // expanded_ already holds the new state here. A slide turned round midway goes on from the
    // present height: if shutting has come down to 80 pixels, reopening starts at 80 and not at 0,
    // so nothing jumps.
    const int from = isAnimating() ? entries_->height() : (expanded_ ? 0 : entries_->height());
    // Stopping midway emits no finished signal, so the handler can't hide the list or lift its
    // limit between two slides.
    expansion_->stop();
    // Set before show, or the list could appear at full height before the slide begins.
    entries_->setMaximumHeight(from);
    entries_->show(); // opening builds the entries in sight, so they can be measured
    const int open = entries_->sizeHint().height();
    expansion_->setStartValue(from);
    expansion_->setEndValue(expanded_ ? open : 0);
    expansion_->start();
}

} // namespace reelmend
