// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Brings Qt in before the printer library's headers, which moc cannot read on their own.
#include "model/printers.h"
#include "ui/rounded_panel.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QUuid>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QTimer;
class QToolButton;

namespace reelmend {

class AppModel;
class BusyIndicator;
class DividedList;
class PrinterCardEntryView;
class PrinterThumbnails;

// What the window shows of a printer's card beyond the model: whether it is open and the
// listing last read. The section keeps it, since a printer's view may be given up and built
// again as the window scrolls.
struct PrinterCardListing {
    bool expanded = false;
    bool reading = false; // a listing was asked for and has not come yet
    bool failed = false;  // the last reading failed
    std::optional<QList<PrinterCardEntry>> entries{};
};

// One printer: its name, model and status, "Fetch New", and a disclosure that opens the list of
// the timelapses on its card, newest first. The list is built as its rows come into sight; only
// the rows in sight ask the printer for their pictures.
class PrinterCardView : public RoundedPanel {
    Q_OBJECT

public:
    // thumbnails must outlive the view.
    PrinterCardView(AppModel& model, PrinterThumbnails& thumbnails, const QString& printerID,
                    QWidget* parent = nullptr);

    const QString& printerID() const { return printerID_; }
    // The printer's name and model, its status, and whether it is fetching, from the model.
    void showPrinter();
    void showStatus();
    void showFetching();
    void showListing(const PrinterCardListing& listing);
    // The timelapse's picture was loaded or decoded.
    void refreshThumbnail(const QString& cardName);
    // The row showing that timelapse while built.
    PrinterCardEntryView* entryView(const QString& cardName) const;
    DividedList* entries() const { return entries_; }

    // Where a card name's row is in the list: ids are made from the names.
    static QUuid entryID(const QString& cardName);

signals:
    void expansionToggled(const QString& printerID);
    void removeRequested(const QString& printerID);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeListing();
    void applyColours();
    void showDisclosure();
    // Asks the printer for the pictures of the rows in sight that it has not loaded, a little
    // after the list stops moving.
    void scheduleThumbnails();
    void askForThumbnails();
    void watchScrolling();

    AppModel& model_;
    PrinterThumbnails& thumbnails_;
    QString printerID_;
    PrinterCardListing listing_;
    QHash<QUuid, qsizetype> entryIndex_; // into listing_.entries

    QToolButton* disclosure_;
    QLabel* name_;
    QLabel* modelName_;
    QLabel* status_;
    BusyIndicator* busy_;
    QPushButton* fetchNew_;
    QToolButton* remove_;
    QWidget* listingArea_;
    QLabel* message_;
    QScrollArea* scroller_;
    DividedList* entries_;
    QTimer* thumbnailTimer_;
    QList<QPointer<QScrollBar>> watchedScrollBars_;
};

} // namespace reelmend
