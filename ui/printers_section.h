// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/list_section.h"
#include "ui/printer_card_view.h"
#include "ui/printer_thumbnails.h"

#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QUuid>

namespace reelmend {

class AppModel;

// The printers the window fetches from: a header with the count, "Add Printer…" and
// "Options…", then one card per printer. Hidden while there is none. A printer's card follows
// its own signals: its status, its fetching, its card listed, its pictures loaded.
class PrintersSection : public ListSection {
    Q_OBJECT

public:
    explicit PrintersSection(AppModel& model, QWidget* parent = nullptr);

    // The printer's card once built; null before, or when the printer is not listed.
    PrinterCardView* card(const QString& printerID) const;
    // How many printers' cards are open, for the window's height.
    int openCardCount() const;
    // The question asked before a printer is removed, while it shows.
    QMessageBox* removalQuestion() const { return removal_; }

signals:
    // A card opened, closed or shows another listing: the window's height and its order of
    // controls may follow.
    void cardsChanged();

private:
    void printersChanged();
    void toggleExpansion(const QString& printerID);
    void askToRemove(const QString& printerID);
    // Reads the card again; what was listed stays in sight meanwhile.
    void readCard(const QString& printerID);
    void showListing(const QString& printerID);
    QWidget* makeCard(const QUuid& rowID);
    static QUuid rowID(const QString& printerID);

    AppModel& model_;
    PrinterThumbnails thumbnails_;
    QHash<QUuid, QString> printerOfRow_;
    QHash<QString, PrinterCardListing> listings_;
    QPointer<QMessageBox> removal_;
};

} // namespace reelmend
