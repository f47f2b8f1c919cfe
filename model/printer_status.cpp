// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printer_status.h"

#include <QCoreApplication>

namespace reelmend {

QString printerStatusText(const PrinterStatus& status) {
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("PrinterStatus", text);
    };
    switch (status.kind) {
    case PrinterStatus::Kind::unknown:
        return tr("Connecting…");
    case PrinterStatus::Kind::offline:
        return tr("Offline");
    case PrinterStatus::Kind::idle:
        return tr("Idle");
    case PrinterStatus::Kind::finished:
        return tr("Finished");
    case PrinterStatus::Kind::failed:
        return tr("Print stopped");
    case PrinterStatus::Kind::keyChanged:
        return tr("Key changed");
    case PrinterStatus::Kind::printing:
        break;
    }
    const QString job = status.jobName.trimmed();
    if (status.percent) {
        const QString percent = QString::number(*status.percent);
        //: %1 is the print job's name, %2 the percentage printed.
        return job.isEmpty() ? tr("Printing — %1 %").arg(percent)
                             : tr("Printing %1 — %2 %").arg(job, percent);
    }
    //: %1 is the print job's name.
    return job.isEmpty() ? tr("Printing") : tr("Printing %1").arg(job);
}

} // namespace reelmend
