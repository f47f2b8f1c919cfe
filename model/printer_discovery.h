// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/background_worker.h"
#include "printer/discovery_place.h"

#include <QList>
#include <QObject>
#include <QString>

namespace reelmend {

// A printer heard announcing itself on the local network.
struct DiscoveredPrinter {
    QString serial;
    QString host;  // an address literal
    QString name;  // as the user named it on the printer; may be empty
    QString model; // "P1P", …; empty when unknown

    friend bool operator==(const DiscoveredPrinter&, const DiscoveredPrinter&) = default;
};

// Listens for printers' announcements while the Add Printer sheet is open. Listening sends
// nothing and needs no privileges; it runs on a worker thread and reports on the main thread.
class PrinterDiscovery : public QObject {
    Q_OBJECT

public:
    // Listens where the environment says (every address on the announcement port, unless
    // REELMEND_DISCOVERY_ADDRESS names another place).
    explicit PrinterDiscovery(QObject* parent = nullptr);
    PrinterDiscovery(DiscoveryPlace place, QObject* parent);
    ~PrinterDiscovery() override;

    // Starts listening (again: what was heard before is kept); stop() ends it.
    void start();
    void stop();
    bool isListening() const { return listening_; }

    // Every printer heard since start(), in the order first heard, each as it last announced
    // itself.
    const QList<DiscoveredPrinter>& printers() const { return printers_; }

signals:
    void printersChanged();
    // Listening is not possible (the port is held by a program that does not share it, …).
    void failed(const QString& message);

private:
    void merge(const QList<DiscoveredPrinter>& heard);

    DiscoveryPlace place_;
    bool listening_ = false;
    QList<DiscoveredPrinter> printers_;
    BackgroundWorker worker_;
};

} // namespace reelmend
