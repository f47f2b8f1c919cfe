// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/playlist_card_view.h"

#include "model/app_model.h"
#include "ui/busy_indicator.h"
#include "ui/divided_list.h"
#include "ui/fitted_label.h"
#include "ui/icons.h"
#include "ui/theme.h"
#include "ui/thumbnail_cache.h"
#include "ui/thumbnail_view.h"

#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVBoxLayout>

namespace reelmend {
namespace {

constexpr int kDividerIndent = 50;
constexpr int kEntryInset = 6;
constexpr int kExpansionMilliseconds = 200;

int pixelSize(const QFont& font) {
    return QFontInfo(font).pixelSize();
}

} // namespace

PlaylistSummaryButton::PlaylistSummaryButton(QWidget* parent)
    : QAbstractButton(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize PlaylistSummaryButton::sizeHint() const {
    return layout() ? layout()->sizeHint() : QSize(0, 0);
}

QSize PlaylistSummaryButton::minimumSizeHint() const {
    return layout() ? layout()->minimumSize() : QSize(0, 0);
}

void PlaylistSummaryButton::paintEvent(QPaintEvent*) {
    // Plain: nothing but a press shade and the keyboard focus.
    QStylePainter painter(this);
    if (isDown()) painter.fillRect(rect(), theme::withOpacity(theme::secondary(palette()), 0.08));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

PlaylistEntryView::PlaylistEntryView(AppModel& model, QWidget* parent)
    : RoundedPanel(parent)
    , model_(model) {
    setObjectName(QStringLiteral("playlistEntry"));
    setRadius(8);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 9, 14, 9);
    row->setSpacing(12);

    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("entryIcon"));
    icon_->setFixedWidth(24);
    icon_->setAlignment(Qt::AlignCenter);
    row->addWidget(icon_);
    thumbnail_ = new ThumbnailView(ThumbnailCache::of(model_), QSize(40, 30), this);
    row->addWidget(thumbnail_);

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    name_ = new FittedLabel(Qt::ElideMiddle, 1, this);
    name_->setObjectName(QStringLiteral("entryName"));
    name_->setFont(theme::body());
    column->addWidget(name_);
    auto* line = new QHBoxLayout;
    line->setSpacing(6);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("entryStatus"));
    status_->setFont(theme::caption(QFont::Medium));
    line->addWidget(status_);
    duration_ = new QLabel(this);
    duration_->setObjectName(QStringLiteral("entryDuration"));
    duration_->setFont(theme::caption());
    line->addWidget(duration_);
    line->addStretch();
    column->addLayout(line);
    row->addLayout(column, 1);

    busy_ = new BusyIndicator(this);
    busy_->setObjectName(QStringLiteral("entryBusyIndicator"));
    row->addWidget(busy_);
    play_ = new QPushButton(this);
    play_->setObjectName(QStringLiteral("entryPlayButton"));
    play_->setToolTip(QStringLiteral("Play fixed video"));
    play_->setAccessibleName(play_->toolTip());
    row->addWidget(play_);
    // Copies: the card may be redrawn by what the click sets off.
    connect(play_, &QPushButton::clicked, this, [this] {
        const SavedPlaylistItem item = item_;
        const SavedPlaylist playlist = playlist_;
        model_.playPlaylistItem(playlist.id, item.id);
    });
    // The video's last frame becomes known with its row, while the entry itself may not change.
    // Only a change to that row matters; progress changes other rows many times a second.
    connect(&model_.videos(), &VideoList::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                const QList<RepairItem>& items = model_.items();
                for (int index = first.row(); index <= last.row() && index < items.size(); ++index)
                    if (items[index].id == item_.sourceItemID) {
                        thumbnail_->setFrame(model_.playlistEntryFrames().lastFrame(item_),
                                             item_.displayName);
                        return;
                    }
            });
}

void PlaylistEntryView::setEntry(const SavedPlaylistItem& item, const SavedPlaylist& playlist) {
    item_ = item;
    playlist_ = playlist;
    thumbnail_->setFrame(model_.playlistEntryFrames().lastFrame(item), item.displayName);
    const PlaylistEntryPresentation shown = presentPlaylistEntry(item);
    const QPalette& colours = palette();
    const QColor colour = stateColour(shown.stateColour, colours);
    const QColor green = theme::green(colours);

    icon_->setPixmap(
        iconPixmap(shown.iconName, colour, pixelSize(theme::title3()) - 4, devicePixelRatioF()));
    name_->setText(item.displayName);
    status_->setText(shown.statusText);
    theme::setTextColour(status_, colour);
    duration_->setText(shown.durationText);
    duration_->setVisible(!shown.durationText.isEmpty());
    theme::setTextColour(duration_, theme::secondary(colours));
    setFill(shown.highlighted ? theme::withOpacity(green, 0.14) : QColor(Qt::transparent));
    setBorder(shown.highlighted ? theme::withOpacity(green, 0.75) : QColor(Qt::transparent), 1.5);
    busy_->setVisible(shown.highlighted);
    play_->setVisible(shown.offersPlay);
    play_->setIcon(tintedIcon(QStringLiteral("play.fill"), colours.color(QPalette::ButtonText)));
}

PlaylistCardView::PlaylistCardView(AppModel& model, QWidget* parent)
    : RoundedPanel(parent)
    , model_(model) {
    setObjectName(QStringLiteral("playlistCard"));
    setRadius(12);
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

    entries_ = new DividedList(this);
    entries_->setObjectName(QStringLiteral("playlistEntries"));
    entries_->setDividers(DividedList::Dividers::beforeEach, kDividerIndent);
    entries_->setRowInset(kEntryInset);
    column->addWidget(entries_);

    // The entries slide open and shut; collapsing keeps them until they are out of sight.
    expansion_ = new QPropertyAnimation(entries_, "maximumHeight", this);
    expansion_->setDuration(kExpansionMilliseconds);
    expansion_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(expansion_, &QPropertyAnimation::finished, this, [this] {
        entries_->setMaximumHeight(QWIDGETSIZE_MAX);
        if (!expanded_) {
            rebuildEntries();
            entries_->hide();
        }
    });

    connect(summary_, &QAbstractButton::clicked, this, [this] {
        const SavedPlaylist playlist = playlist_;
        model_.togglePlaylistExpansion(playlist.id);
    });
}

bool PlaylistCardView::isAnimating() const {
    return expansion_->state() == QAbstractAnimation::Running;
}

void PlaylistCardView::setPlaylist(const SavedPlaylist& playlist, bool expanded) {
    const bool toggled = shown_ && expanded != expanded_;
    shown_ = true;
    playlist_ = playlist;
    expanded_ = expanded;
    const QPalette& colours = palette();
    const QColor green = theme::green(colours);
    const QColor accent = theme::accent(colours);
    const QColor secondary = theme::secondary(colours);
    const QColor tone = playlist.isComplete ? green : accent;

    setFill(theme::withOpacity(secondary, 0.055));
    setBorder(theme::withOpacity(tone, playlist.isComplete ? 0.22 : 0.28), 1);
    icon_->setPixmap(iconPixmap(playlist.isComplete ? QStringLiteral("checkmark.circle.fill")
                                                    : QStringLiteral("play.circle.fill"),
                                tone, pixelSize(theme::title3()), devicePixelRatioF()));
    title_->setText(playlistTitle(playlist));
    date_->setText(playlistDateText(playlist.createdAt));
    theme::setTextColour(date_, secondary);
    status_->setText(SavedPlaylists::playlistStatusText(playlist));
    theme::setTextColour(status_, playlist.isComplete ? green : theme::accentText(colours));
    chevron_->setPixmap(
        iconPixmap(expanded ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
                   secondary, pixelSize(theme::caption()), devicePixelRatioF()));
    summary_->setToolTip(expanded ? QStringLiteral("Collapse playlist")
                                  : QStringLiteral("Expand playlist"));
    summary_->setAccessibleName(title_->text());
    if (toggled && window()->isVisible()) {
        // Opening needs the entries to measure; shutting keeps them while they slide away.
        if (expanded_) rebuildEntries();
        animateExpansion();
        rebuildEntries();
        return;
    }
    rebuildEntries();
    if (isAnimating()) return; // the running slide ends in the right state
    entries_->setVisible(expanded);
}

void PlaylistCardView::animateExpansion() {
    const int open = entries_->sizeHint().height();
    const int from = isAnimating() ? entries_->height() : (expanded_ ? 0 : open);
    expansion_->stop();
    expansion_->setStartValue(from);
    expansion_->setEndValue(expanded_ ? open : 0);
    entries_->setMaximumHeight(from);
    entries_->show();
    expansion_->start();
}

void PlaylistCardView::rebuildEntries() {
    QList<QUuid> ids;
    if (expanded_ || isAnimating())
        for (const SavedPlaylistItem& item : std::as_const(playlist_.items)) ids.append(item.id);
    entries_->setRows(ids,
                      [this](const QUuid&) { return new PlaylistEntryView(model_, entries_); });
    for (const SavedPlaylistItem& item : std::as_const(playlist_.items))
        if (auto* view = entries_->rowAs<PlaylistEntryView>(item.id))
            view->setEntry(item, playlist_);
}

} // namespace reelmend
