// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/printers_section.h"

#include "model/app_model.h"
#include "ui/section_header.h"

#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace reelmend {
namespace {

// Keeps one card per printer in step with the model and holds what must outlive a card widget: its
// listing state and the decoded pictures. Printer serials are turned into stable row ids,
// printersChanged hands those to the row list, and makeCard builds a card when the list asks for
// one. Model signals update the stored listing first and then the card, if it is built. Opening a
// card goes through readCard, whose answer returns as cardListed or printerFailed.
const QUuid kRowNamespace(QStringLiteral("{0b8c4f1e-2d7a-4e61-b3c9-5a1f6e2d9c47}"));

} // namespace

// The base gets the row factory before this class's members are constructed, so no row may be
// built until the body runs. The first rows are requested by printersChanged at its end.
PrintersSection::PrintersSection(AppModel& model, QWidget* parent)
    : ListSection(
          tr("Printers"), QStringLiteral("printers"),
          [this](const QUuid& id) { return makeCard(id); }, parent)
    , model_(model)
    , thumbnails_(model.printers()) {
    setObjectName(QStringLiteral("printersSection"));
    auto* add = header()->addButton(tr("Add Printer…"), QStringLiteral("addPrinterButton"));
    auto* options = header()->addButton(tr("Options…"), QStringLiteral("printerOptionsButton"));
    options->setToolTip(tr("Where fetched timelapses go, and when they are fetched"));
    rows()->setObjectName(QStringLiteral("printerCards"));
    rows()->setDividers(DividedList::Dividers::none);
    rows()->setSpacing(10);

    connect(add, &QPushButton::clicked, this, [this] { model_.showAddPrinter(); });
    connect(options, &QPushButton::clicked, this, [this] { model_.showPrinterOptions(); });

    Printers& printers = model_.printers();
    connect(&printers, &Printers::printersChanged, this, &PrintersSection::printersChanged);
    // card() gives null for a printer whose row is not built, so the signal is then simply
    // dropped.
    connect(&printers, &Printers::statusChanged, this, [this](const QString& id) {
        if (PrinterCardView* shown = card(id)) shown->showStatus();
    });
    connect(&printers, &Printers::fetchingChanged, this, [this](const QString& id) {
        if (PrinterCardView* shown = card(id)) shown->showFetching();
    });
    connect(&printers, &Printers::cardListed, this,
            [this](const QString& id, const QList<PrinterCardEntry>& entries) {
                // An answer can arrive after its printer was removed. Without this check,
                // listings_[id] would create an entry again for a printer that is gone.
                if (!model_.printers().printer(id)) return;
                PrinterCardListing& listing = listings_[id];
                listing.reading = false;
                listing.failed = false;
                listing.entries = entries;
                showListing(id);
            });
    // The banner says what went wrong; the card only that it could not be read.
    connect(&printers, &Printers::printerFailed, this, [this](const QString& id) {
        // find adds no entry for an unknown printer. A failure while no listing was awaited leaves
        // the card as it is, and entries from an earlier reading are kept in either case.
        const auto listing = listings_.find(id);
        if (listing == listings_.end() || !listing->reading) return;
        listing->reading = false;
        listing->failed = true;
        showListing(id);
    });
    // Timelapses fetched now show as fetched.
    connect(&printers, &Printers::fetchBatchFinished, this, [this](const QString& id) {
        // Closed cards are skipped because opening one reads it anyway. A printer without a
        // listing yields a default one, which counts as closed.
        if (listings_.value(id).expanded) readCard(id);
    });
    // Serves two stages of one picture: once when its bytes are loaded, so that asking for the
    // image can start the decode, and again when the decode has ended.
    const auto refreshThumbnail = [this](const QString& id, const QString& cardName) {
        if (PrinterCardView* shown = card(id)) shown->refreshThumbnail(cardName);
    };
    connect(&printers, &Printers::thumbnailLoaded, this, refreshThumbnail);
    connect(&thumbnails_, &PrinterThumbnails::decoded, this, refreshThumbnail);
    printersChanged();
}

// A version 5 UUID is computed from its input, so the same serial gives the same row id every time
// and no table from serial to id is needed. Changing the namespace changes every id.
QUuid PrintersSection::rowID(const QString& printerID) {
    return QUuid::createUuidV5(kRowNamespace, printerID);
}

PrinterCardView* PrintersSection::card(const QString& printerID) const {
    return rows()->rowAs<PrinterCardView>(rowID(printerID));
}

// Called by the row list with an id from syncRows. The new card receives the stored listing at
// once, so one rebuilt after scrolling comes back open with its entries.
QWidget* PrintersSection::makeCard(const QUuid& rowID) {
    const QString printerID = printerOfRow_.value(rowID);
    auto* made = new PrinterCardView(model_, thumbnails_, printerID, rows());
    made->showListing(listings_.value(printerID));
    connect(made, &PrinterCardView::expansionToggled, this, &PrintersSection::toggleExpansion);
    connect(made, &PrinterCardView::removeRequested, this, &PrintersSection::askToRemove);
    return made;
}

// Compares the old row map with the new list before replacing it. Going from printers A and B to B
// and C drops A's listing and pictures, leaves B's alone and gives C a row.
void PrintersSection::printersChanged() {
    const QList<PrinterEntry>& printers = model_.printers().printers();
    QList<QUuid> ids;
    QHash<QUuid, QString> printerOfRow;
    for (const PrinterEntry& printer : printers) {
        const QUuid id = rowID(printer.serial);
        ids.append(id);
        printerOfRow.insert(id, printer.serial);
    }
    // What the window knew of a removed printer goes with it.
    for (const QString& gone : printerOfRow_)
        if (!printerOfRow.contains(rowID(gone))) {
            listings_.remove(gone);
            thumbnails_.forget(gone);
        }
    // Must precede syncRows, which may build cards: makeCard finds the printer's serial in this
    // map and would otherwise get an empty one.
    printerOfRow_ = printerOfRow;
    rows()->syncRows(ids);
    // A printer added again keeps its card, with its name as it is now.
    for (QWidget* shown : rows()->builtRows()) static_cast<PrinterCardView*>(shown)->showPrinter();
    header()->setCount(printers.size());
    setVisible(!printers.isEmpty());
}

// Counts stored listings rather than built cards, so an open card that is scrolled out of sight
// and given up still counts.
int PrintersSection::openCardCount() const {
    return static_cast<int>(
        std::count_if(listings_.cbegin(), listings_.cend(),
                      [](const PrinterCardListing& listing) { return listing.expanded; }));
}

// Opening always reads the card again, even when entries are already held. Closing only updates
// the view; a reading under way goes on and its result is stored when it comes.
void PrintersSection::toggleExpansion(const QString& printerID) {
    PrinterCardListing& listing = listings_[printerID];
    listing.expanded = !listing.expanded;
    if (listing.expanded)
        readCard(printerID);
    else
        showListing(printerID);
}

void PrintersSection::readCard(const QString& printerID) {
    PrinterCardListing& listing = listings_[printerID];
    // Set before the request, because the cardListed handler clears it. Set afterwards, an
    // immediate answer would leave the card marked as reading.
    listing.reading = true;
    listing.failed = false;
    showListing(printerID);
    // Last: the answer may come at once.
    model_.printers().refreshCard(printerID);
}

// Passes the stored state to the card if there is one, and emits cardsChanged even if there is
// none, since openCardCount may have changed.
void PrintersSection::showListing(const QString& printerID) {
    if (PrinterCardView* shown = card(printerID)) shown->showListing(listings_.value(printerID));
    emit cardsChanged();
}

void PrintersSection::askToRemove(const QString& printerID) {
    const PrinterEntry* printer = model_.printers().printer(printerID);
    // One question at a time: while one shows, further requests are ignored, whichever printer
    // they name.
    if (!printer || removal_) return;
    auto* question = new QMessageBox(window());
    question->setObjectName(QStringLiteral("removePrinterQuestion"));
    // The box deletes itself on closing, which turns the QPointer removal_ null and lets the next
    // question be asked.
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowModality(Qt::WindowModal);
    question->setIcon(QMessageBox::Question);
    question->setWindowTitle(tr("Remove Printer"));
    // The name came from the network: shown as text, never read as markup.
    question->setTextFormat(Qt::PlainText);
    //: %1 is the printer's name.
    question->setText(tr("Remove “%1”?").arg(printer->name));
    question->setInformativeText(
        tr("Reelmend forgets the printer and its access code. The record of the timelapses "
           "fetched from it is kept, so adding it again does not fetch them again."));
    QPushButton* remove = question->addButton(tr("Remove Printer"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("confirmRemovePrinterButton"));
    QPushButton* keep = question->addButton(QMessageBox::Cancel);
    keep->setObjectName(QStringLiteral("cancelRemovePrinterButton"));
    // Return and Escape both keep the printer; removing it takes a deliberate press of the other
    // button.
    question->setDefaultButton(keep);
    // Captures the id by value, not the printer pointer, as the model's list may change while the
    // question is open.
    connect(question, &QMessageBox::buttonClicked, this,
            [this, remove, printerID](QAbstractButton* clicked) {
                if (clicked == remove) model_.printers().remove(printerID);
            });
    removal_ = question;
    // open() returns at once instead of waiting for an answer, so the removal happens in the
    // buttonClicked handler.
    question->open();
}

} // namespace reelmend
