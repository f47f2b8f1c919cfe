// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printer_status.h"

#include <QCoreApplication>

namespace reelmend {

QString printerStatusText(const PrinterStatus& status) {
    switch (status.kind) {
    case PrinterStatus::Kind::unknown:
        return QCoreApplication::translate("PrinterStatus", "Connecting…");
    case PrinterStatus::Kind::offline:
        return QCoreApplication::translate("PrinterStatus", "Offline");
    case PrinterStatus::Kind::idle:
        return QCoreApplication::translate("PrinterStatus", "Idle");
    case PrinterStatus::Kind::finished:
        //: The printer's last print finished.
        return QCoreApplication::translate("PrinterStatus", "Finished");
    case PrinterStatus::Kind::failed:
        //: The printer's last print failed or was stopped on the printer.
        return QCoreApplication::translate("PrinterStatus", "Print stopped");
    case PrinterStatus::Kind::keyChanged:
        //: The printer shows another key than the one trusted for it.
        return QCoreApplication::translate("PrinterStatus", "Key changed");
    case PrinterStatus::Kind::printing:
        break;
    }
    const QString job = status.jobName.trimmed();
    if (status.percent) {
        const QString percent = QString::number(*status.percent);
        if (job.isEmpty())
            //: %1 is the percentage printed.
            return QCoreApplication::translate("PrinterStatus", "Printing — %1 %").arg(percent);
        //: %1 is the print job's name, %2 the percentage printed.
        return QCoreApplication::translate("PrinterStatus", "Printing %1 — %2 %").arg(job, percent);
    }
    if (job.isEmpty()) return QCoreApplication::translate("PrinterStatus", "Printing");
    //: %1 is the print job's name.
    return QCoreApplication::translate("PrinterStatus", "Printing %1").arg(job);
}

} // namespace reelmend
