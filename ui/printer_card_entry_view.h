// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Brings Qt in before the printer library's headers, which moc cannot read on their own.
#include "model/printers.h"
#include "ui/repair_row_presentation.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

namespace reelmend {

class AppModel;
class FittedLabel;
class PrinterThumbnails;

// One timelapse on a printer's card: its picture, its print's name, when it was written, its
// size and whether it was fetched, and a button that fetches it.
class PrinterCardEntryView : public QWidget {
    Q_OBJECT

public:
    // thumbnails must outlive the row.
    PrinterCardEntryView(AppModel& model, PrinterThumbnails& thumbnails, const QString& printerID,
                         QWidget* parent = nullptr);

    void setEntry(const PrinterCardEntry& entry);
    const PrinterCardEntry& entry() const { return entry_; }
    // Takes the picture from the cache again, once it was loaded or decoded.
    void refreshThumbnail();
    // The picture drawn; a null image while the placeholder shows.
    QImage picture() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColours();

    AppModel& model_;
    PrinterThumbnails& thumbnails_;
    QString printerID_;
    PrinterCardEntry entry_;
    StateColour stateColour_ = StateColour::secondary;
    class Picture;
    Picture* picture_;
    FittedLabel* title_;
    QLabel* state_;
    FittedLabel* details_;
    QPushButton* reveal_;
    QPushButton* fetch_;
};

} // namespace reelmend
