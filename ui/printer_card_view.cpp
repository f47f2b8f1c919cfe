// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/printer_card_view.h"

#include "model/app_model.h"
#include "ui/busy_indicator.h"
#include "ui/divided_list.h"
#include "ui/icons.h"
#include "ui/printer_card_entry_view.h"
#include "ui/printer_card_presentation.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace reelmend {
namespace {

// Shows one printer as a panel with a header and a list of the timelapses on its card that can be
// opened. The owner pushes state in through the show methods, and the card reports clicks on the
// disclosure and remove buttons as signals rather than acting on them. showListing keeps the
// listing and an index from row id to position, from which rows are built or redrawn. Opening,
// scrolling, resizing and showing all restart one timer, and when it runs out the printer is asked
// for the missing pictures of the rows in sight.
constexpr int kDividerIndent = 62;
constexpr int kEntryInset = 6;
// The card's list scrolls by itself past this height, so a card of a thousand timelapses
// leaves the rest of the window within reach.
constexpr int kLongestListHeight = 320;
// The list has to rest this long before the printer is asked for the pictures in sight.
constexpr int kThumbnailDelayMilliseconds = 120;

// Ids of rows are made from the card names, so a name keeps its row across listings.
const QUuid kEntryNamespace(QStringLiteral("{6d3f1c52-3a8e-4d8b-9a55-0f4b8f2e7c11}"));

// A scrolling list as tall as its rows, up to kLongestListHeight.
class CardScroller : public QScrollArea {
public:
    explicit CardScroller(QWidget* parent)
        : QScrollArea(parent) {
        // The rows follow the width of the area, which is why the horizontal scroll bar can stay
        // off.
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Its rows take the focus; the area itself would be a stop nobody sees.
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override {
        const int rows = widget() ? widget()->sizeHint().height() : 0;
        // Rows 200 high give a list of 200, and rows 1000 high give one of 320 that scrolls. The
        // width of 0 is harmless because the size policy expands sideways.
        return {0, std::min(rows, kLongestListHeight) + 2 * frameWidth()};
    }
    // The same as the hint, so a crowded layout cannot squeeze the list below its rows or its
    // limit.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override {
        // The rows' height changed: the area may have to grow or shrink with it.
        if (event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::event(event);
    }
};

} // namespace

// A version 5 UUID is computed from the namespace and the name, so equal names give equal ids
// without a table to keep. Names therefore have to differ within one listing, and changing the
// namespace changes each row's id.
QUuid PrinterCardView::entryID(const QString& cardName) {
    return QUuid::createUuidV5(kEntryNamespace, cardName);
}

// The timer is made in the initialiser list because makeListing connects the scroll bar to
// scheduleThumbnails, which uses it. The header and listing have to exist before the colours and
// texts are applied to their widgets. The list itself stays hidden until showListing is given an
// expanded listing.
PrinterCardView::PrinterCardView(AppModel& model, PrinterThumbnails& thumbnails,
                                 const QString& printerID, QWidget* parent)
    : RoundedPanel(parent)
    , model_(model)
    , thumbnails_(thumbnails)
    , printerID_(printerID)
    , thumbnailTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("printerCard"));
    setRadius(12);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());
    column->addWidget(makeListing());

    thumbnailTimer_->setSingleShot(true);
    thumbnailTimer_->setInterval(kThumbnailDelayMilliseconds);
    connect(thumbnailTimer_, &QTimer::timeout, this, &PrinterCardView::askForThumbnails);

    applyColours();
    showPrinter();
    showStatus();
    showFetching();
}

QWidget* PrinterCardView::makeHeader() {
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("printerHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(8, 10, 12, 10);
    row->setSpacing(10);

    disclosure_ = new QToolButton(header);
    disclosure_->setObjectName(QStringLiteral("printerDisclosureButton"));
    disclosure_->setAutoRaise(true);
    disclosure_->setFixedWidth(28);
    row->addWidget(disclosure_);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* names = new QHBoxLayout;
    names->setSpacing(8);
    name_ = new QLabel(header);
    name_->setObjectName(QStringLiteral("printerName"));
    // Names come from outside the program's own texts, so they are shown literally and anything
    // that looks like markup is not interpreted.
    name_->setTextFormat(Qt::PlainText);
    name_->setFont(theme::subheadline(QFont::DemiBold));
    names->addWidget(name_);
    modelName_ = new QLabel(header);
    modelName_->setObjectName(QStringLiteral("printerModel"));
    modelName_->setTextFormat(Qt::PlainText);
    modelName_->setFont(theme::subheadline());
    names->addWidget(modelName_);
    names->addStretch();
    texts->addLayout(names);
    status_ = new QLabel(header);
    status_->setObjectName(QStringLiteral("printerStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setFont(theme::caption(QFont::Medium));
    texts->addWidget(status_);
    row->addLayout(texts, 1);

    busy_ = new BusyIndicator(header);
    busy_->setObjectName(QStringLiteral("printerBusyIndicator"));
    row->addWidget(busy_);
    //: Fetches every complete timelapse on the printer's card not fetched before.
    fetchNew_ = new QPushButton(tr("Fetch New"), header);
    fetchNew_->setObjectName(QStringLiteral("fetchNewButton"));
    fetchNew_->setToolTip(tr("Fetch and repair every new timelapse on the printer"));
    row->addWidget(fetchNew_);
    remove_ = new QToolButton(header);
    remove_->setObjectName(QStringLiteral("removePrinterButton"));
    remove_->setAutoRaise(true);
    remove_->setToolTip(tr("Remove Printer"));
    remove_->setAccessibleName(remove_->toolTip());
    row->addWidget(remove_);

    connect(disclosure_, &QToolButton::clicked, this,
            [this] { emit expansionToggled(printerID_); });
    connect(fetchNew_, &QPushButton::clicked, this, [this] {
        // A copy, so the id stays valid through the call even if it leads to this card being
        // removed.
        const QString id = printerID_;
        model_.printers().fetchNew(id);
    });
    // The card does not remove itself; the receiver of the signal decides what happens.
    connect(remove_, &QToolButton::clicked, this, [this] { emit removeRequested(printerID_); });
    return header;
}

QWidget* PrinterCardView::makeListing() {
    listingArea_ = new QWidget(this);
    listingArea_->setObjectName(QStringLiteral("printerCardListing"));
    auto* column = new QVBoxLayout(listingArea_);
    column->setContentsMargins(0, 0, 0, 6);
    column->setSpacing(4);
    message_ = new QLabel(listingArea_);
    message_->setObjectName(QStringLiteral("cardMessage"));
    message_->setTextFormat(Qt::PlainText);
    message_->setFont(theme::caption());
    message_->setContentsMargins(48, 0, 12, 4);
    column->addWidget(message_);

    scroller_ = new CardScroller(listingArea_);
    scroller_->setObjectName(QStringLiteral("cardScrollArea"));
    // Entries are built as they come into sight, each from the listing as it is now.
    entries_ = new DividedList(
        [this](const QUuid& id) {
            auto* view = new PrinterCardEntryView(model_, thumbnails_, printerID_);
            // Rows are known by id alone, so the position comes from entryIndex_. That index has
            // to match listing_ before anything makes the list build a row; an id it lacks gives a
            // row without an entry.
            const qsizetype index = entryIndex_.value(id, -1);
            if (listing_.entries && index >= 0) view->setEntry(listing_.entries->at(index));
            return view;
        },
        scroller_);
    entries_->setObjectName(QStringLiteral("cardEntries"));
    // The indent of 62 equals the entry row's left margin of 8, its picture of 44 and the spacing
    // of 10, which is where the title starts. A change to those sizes in PrinterCardEntryView
    // belongs here too.
    entries_->setDividers(DividedList::Dividers::beforeEach, kDividerIndent);
    entries_->setRowInset(kEntryInset);
    scroller_->setWidget(entries_);
    column->addWidget(scroller_);
    listingArea_->hide();
    connect(scroller_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PrinterCardView::scheduleThumbnails);
    return listingArea_;
}

void PrinterCardView::showPrinter() {
    const PrinterEntry* printer = model_.printers().printer(printerID_);
    // A printer the model does not know leaves the texts as they were.
    if (!printer) return;
    name_->setText(printer->name);
    modelName_->setText(printer->model);
    modelName_->setVisible(!printer->model.isEmpty());
    // The buttons read the same on each card, so the printer's name is added for screen readers to
    // tell them apart.
    disclosure_->setAccessibleDescription(printer->name);
    fetchNew_->setAccessibleDescription(printer->name);
    //: %1 is the printer's name.
    remove_->setAccessibleDescription(tr("Removes %1 from the window").arg(printer->name));
}

// Also called when the palette changes, since the label's colour is worked out here and not kept
// as a role.
void PrinterCardView::showStatus() {
    const PrinterStatus status = model_.printers().status(printerID_);
    status_->setText(printerStatusText(status));
    theme::setTextColour(status_, stateColour(printerStatusColour(status), palette()));
}

// Only fetching everything new is blocked during a fetch; the buttons of the single rows are not
// touched here.
void PrinterCardView::showFetching() {
    const bool fetching = model_.printers().isFetching(printerID_);
    fetchNew_->setEnabled(!fetching);
    busy_->setVisible(fetching);
}

void PrinterCardView::showListing(const PrinterCardListing& listing) {
    // Compared before listing_ is replaced. When changeEvent passes listing_ itself, this is
    // false, so a change of theme does not scroll the list back to the top.
    const bool opened = listing.expanded && !listing_.expanded;
    listing_ = listing;

    QString message;
    // A failure comes before the other messages. "Reading" is shown just while there are no
    // entries at all, so reading the card again leaves the known rows standing without a message
    // above them.
    if (listing_.failed)
        message = tr("Could not read the card.");
    else if (listing_.reading && !listing_.entries)
        message = tr("Reading the card…");
    else if (listing_.entries && listing_.entries->isEmpty())
        message = tr("No timelapses on the card.");
    message_->setText(message);
    message_->setVisible(!message.isEmpty());
    theme::setTextColour(message_,
                         listing_.failed ? theme::red(palette()) : theme::secondary(palette()));

    // The rows follow the listing by ranges: names that came or went are inserted or removed,
    // and only the rows built now are redrawn.
    entryIndex_.clear();
    QList<QUuid> ids;
    if (listing_.entries) {
        ids.reserve(listing_.entries->size());
        for (qsizetype index = 0; index < listing_.entries->size(); ++index) {
            const QUuid id = entryID(listing_.entries->at(index).cardName);
            entryIndex_.insert(id, index);
            ids.append(id);
        }
    }
    entries_->syncRows(ids);
    for (QWidget* built : entries_->builtRows()) {
        auto* view = static_cast<PrinterCardEntryView*>(built);
        // A row that stayed may have moved: when a new timelapse is listed first, the one at 0 is
        // now at 1. The row's own card name leads to its new position, and an index of 0 or more
        // also means that listing_.entries is set.
        const qsizetype index = entryIndex_.value(entryID(view->entry().cardName), -1);
        if (index >= 0) view->setEntry(listing_.entries->at(index));
    }
    // With no rows the area is hidden, so the message stands alone.
    scroller_->setVisible(!ids.isEmpty());

    showDisclosure();
    disclosure_->setToolTip(listing_.expanded ? tr("Hide the timelapses on the card")
                                              : tr("Show the timelapses on the card"));
    disclosure_->setAccessibleName(disclosure_->toolTip());
    // Goes to the top just when the card is opened; a listing that arrives while it is open keeps
    // the reader's place.
    if (opened) scroller_->verticalScrollBar()->setValue(0);
    listingArea_->setVisible(listing_.expanded);
    // The rows may be new or may have moved, so the pictures in sight are looked at again once
    // layout has had time to settle.
    if (listing_.expanded) scheduleThumbnails();
}

void PrinterCardView::refreshThumbnail(const QString& cardName) {
    // A row that is not built needs nothing, as it takes the picture from the cache when setEntry
    // first fills it.
    if (PrinterCardEntryView* view = entryView(cardName)) view->refreshThumbnail();
}

PrinterCardEntryView* PrinterCardView::entryView(const QString& cardName) const {
    return entries_->rowAs<PrinterCardEntryView>(entryID(cardName));
}

void PrinterCardView::scheduleThumbnails() {
    // Starting a running timer begins its wait anew, so scrolling at 0, 50 and 100 ms leads to one
    // request at 220 ms. A closed card or one without entries has no pictures to ask for.
    if (listing_.expanded && listing_.entries) thumbnailTimer_->start();
}

void PrinterCardView::askForThumbnails() {
    // The card may have been closed or hidden while the timer ran. Opening or showing it starts
    // the timer again, so nothing is lost by giving up here.
    if (!listing_.expanded || !isVisible()) return;
    const Printers& printers = model_.printers();
    QStringList wanted;
    for (QWidget* built : entries_->builtRows()) {
        // In sight: some of it shows through the card's list and the window's work area.
        if (!built->isVisible() || built->visibleRegion().isEmpty()) continue;
        const QString& cardName = static_cast<PrinterCardEntryView*>(built)->entry().cardName;
        // Names whose thumbnail the model already has are left out, so resting at the same place
        // again asks for nothing more.
        if (!printers.thumbnail(printerID_, cardName)) wanted.append(cardName);
    }
    // Sends the names in one request, in the order of the built rows.
    if (!wanted.isEmpty()) model_.printers().loadThumbnails(printerID_, wanted);
}

// Called each time the card is shown, because its parents may not be in place when it is
// constructed and may differ later.
void PrinterCardView::watchScrolling() {
    // The window's work area moves the card's rows in and out of sight as well.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(ancestor);
        if (!area) continue;
        QScrollBar* bar = area->verticalScrollBar();
        // Keeps a bar from being connected twice when the card is hidden and shown again, which
        // would run the slot twice for each movement.
        if (watchedScrollBars_.contains(bar)) continue;
        watchedScrollBars_.append(bar);
        connect(bar, &QScrollBar::valueChanged, this, &PrinterCardView::scheduleThumbnails);
    }
}

// Covers what depends on the palette alone. The status and message colours also depend on state,
// so showStatus and showListing set those.
void PrinterCardView::applyColours() {
    const QPalette& colours = palette();
    const QColor secondary = theme::secondary(colours);
    setFill(theme::withOpacity(secondary, 0.055));
    setBorder(theme::withOpacity(secondary, 0.18), 1);
    theme::setTextColour(modelName_, secondary);
    remove_->setIcon(tintedIcon(QStringLiteral("xmark"), secondary, 16));
    showDisclosure();
}

void PrinterCardView::showDisclosure() {
    // The icon is tinted when made, so both a new palette and a change of expansion have to come
    // through here.
    disclosure_->setIcon(tintedIcon(listing_.expanded ? QStringLiteral("chevron.up")
                                                      : QStringLiteral("chevron.down"),
                                    theme::secondary(palette()), 16));
}

void PrinterCardView::changeEvent(QEvent* event) {
    RoundedPanel::changeEvent(event);
    if (event->type() != QEvent::PaletteChange) return;
    applyColours();
    showStatus();
    // Draws the stored listing again for the sake of the message's colour; ids and rows come out
    // the same.
    showListing(listing_);
}

void PrinterCardView::resizeEvent(QResizeEvent* event) {
    RoundedPanel::resizeEvent(event);
    // A different size can bring rows into sight without any scroll bar moving.
    scheduleThumbnails();
}

void PrinterCardView::showEvent(QShowEvent* event) {
    RoundedPanel::showEvent(event);
    watchScrolling();
    // Needed here as well, since a request that came due while the card was hidden was dropped.
    scheduleThumbnails();
}

} // namespace reelmend
