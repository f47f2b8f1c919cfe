// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printer_discovery.h"

#include "printer/printer_announcement.h"

#include <QCoreApplication>
#include <cstdlib>

namespace reelmend {
namespace {

// Listening goes on in rounds this long, so what is heard shows while the sheet is open.
constexpr std::chrono::milliseconds kRound{1000};

// Collects printers heard on the network: a worker listens in rounds, converts each announcement
// and posts the batch to merge(), which updates the list and signals changes. start() and stop()
// switch listening_, and a failure to listen resets it as well. stop() leaves the printers already
// heard in place.
DiscoveredPrinter discovered(const PrinterAnnouncement& announcement) {
    const std::string_view model =
        announcement.modelCode.empty() ? std::string_view{} : modelName(announcement.modelCode);
    return {QString::fromStdString(announcement.serial), QString::fromStdString(announcement.host),
            QString::fromStdString(announcement.name),
            QString::fromUtf8(model.data(), static_cast<qsizetype>(model.size()))};
}

} // namespace

PrinterDiscovery::PrinterDiscovery(QObject* parent)
    : PrinterDiscovery(discoveryPlace(std::getenv("REELMEND_DISCOVERY_ADDRESS")), parent) {}

PrinterDiscovery::PrinterDiscovery(DiscoveryPlace place, QObject* parent)
    : QObject(parent)
    , place_(std::move(place)) {}

PrinterDiscovery::~PrinterDiscovery() {
    worker_.cancelAndWait();
}

void PrinterDiscovery::start() {
    if (listening_) return;
    listening_ = true;
    // The job gets its own copy, so the worker does not read the member.
    const DiscoveryPlace place = place_;
    worker_.start([this, place](const BackgroundWorker::Job& job) {
        try {
            // Built inside the try block, so a failure to open the listener is reported through
            // failed() just like one during a round.
            AnnouncementListener listener(place.address, place.port);
            const std::function<bool()> cancelled = job.cancellationTest();
            while (!job.isCancelled()) {
                QList<DiscoveredPrinter> heard;
                for (const PrinterAnnouncement& each : listener.listen(kRound, cancelled))
                    heard.append(discovered(each));
                // Merging is posted rather than done here, which keeps printers_ off the worker
                // thread. Silent rounds post nothing.
                if (!heard.isEmpty()) job.post([this, heard] { merge(heard); });
            }
        } catch (const std::exception& error) {
            //: %1 is the reason from the system, such as "Address already in use".
            const QString message =
                QCoreApplication::translate("PrinterDiscovery",
                                            "Cannot listen for printers on the network: %1")
                    .arg(QString::fromLocal8Bit(error.what()));
            job.post([this, message] {
                // Reset before the signal, so a slot sees isListening() as false and may call
                // start() again.
                listening_ = false;
                emit failed(message);
            });
        }
    });
}

void PrinterDiscovery::stop() {
    if (!listening_) return;
    listening_ = false;
    worker_.cancel();
}

void PrinterDiscovery::merge(const QList<DiscoveredPrinter>& heard) {
    bool changed = false;
    for (const DiscoveredPrinter& printer : heard) {
        // The serial number identifies a printer. If one already listed announces a new host, its
        // entry is replaced in place and keeps its position; an identical announcement changes
        // nothing and emits no signal.
        const auto known =
            std::find_if(printers_.begin(), printers_.end(), [&](const DiscoveredPrinter& each) {
                return each.serial == printer.serial;
            });
        if (known == printers_.end()) {
            printers_.append(printer);
            changed = true;
        } else if (*known != printer) {
            *known = printer;
            changed = true;
        }
    }
    if (changed) emit printersChanged();
}

} // namespace reelmend
