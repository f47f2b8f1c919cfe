// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/printer_entry.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace reelmend {

class AppModel;
class BusyIndicator;
class PrinterDiscovery;
struct DiscoveredPrinter;

// The Add Printer sheet: the printers heard on the network or a typed address, the access
// code, the printer's key to trust, then the printer added. The access code leaves the machine
// only once the user trusts the key the printer answered with.
class AddPrinterDialog : public QDialog {
    Q_OBJECT

public:
    AddPrinterDialog(AppModel& model, QWidget* parent = nullptr);
    ~AddPrinterDialog() override;

    // The ports printers are reached on: their usual ones, unless a test serves a fake printer
    // elsewhere on loopback.
    void setPrinterPorts(PrinterPorts ports) { ports_ = ports; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Choosing the printer and typing its code; waiting for its key; looking at the key;
    // waiting for the printer to take the code.
    enum class Step { choosing, connecting, confirming, trusting };

    QWidget* makeChoosingPage();
    QWidget* makeConfirmingPage();
    QLayout* makeEnding();

    void showDiscovered();
    void showDiscoveryFailure(const QString& message);
    // The picked printer's address goes into the address field, and a typed address picks the
    // printer heard at it.
    void pickFromList();
    void pickFromAddress();
    const DiscoveredPrinter* discoveredAt(const QString& host) const;
    QString typedHost() const;

    void askForKey();
    void keyLearned(const QString& host, const QString& serial, const QString& fingerprint);
    void keyNotLearned(const QString& host, const QString& message);
    void trustAndAdd();
    void added(const QString& id);
    void notAdded(const QString& host, const QString& message);
    void goBack();

    void setStep(Step step);
    void showProblem(const QString& message);
    void refresh();
    void fitHeight();

    AppModel& model_;
    PrinterDiscovery* discovery_;
    PrinterPorts ports_;
    Step step_ = Step::choosing;
    QString discoveryFailure_;
    QString askedHost_;     // the host whose key was asked for and shown
    QString learnedSerial_; // the serial its key names

    QWidget* choosingPage_ = nullptr;
    QListWidget* discovered_ = nullptr;
    QWidget* listening_ = nullptr;
    BusyIndicator* listeningIndicator_ = nullptr;
    QLabel* listeningText_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* accessCode_ = nullptr;
    QCheckBox* showCode_ = nullptr;

    QWidget* confirmingPage_ = nullptr;
    QLabel* keyIntro_ = nullptr;
    QLabel* serial_ = nullptr;
    QTextEdit* fingerprint_ = nullptr;

    QLabel* problem_ = nullptr;
    QWidget* busy_ = nullptr;
    QLabel* busyText_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* continue_ = nullptr;
    QPushButton* trust_ = nullptr;
};

} // namespace reelmend
