// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/printer_entry.h"

#include <QList>

class QSettings;

namespace reelmend {

// The window's printers and fetch options in the preferences store: the list as JSON, nothing
// secret (access codes go to the secret store; pinned keys and fetch records are the printer
// library's own files).
class PrinterStore {
public:
    explicit PrinterStore(QSettings& settings)
        : settings_(settings) {}

    // Entries that cannot be read (no serial or host) are passed over.
    QList<PrinterEntry> printers() const;
    void setPrinters(const QList<PrinterEntry>& printers);

    PrinterOptions options() const;
    void setOptions(const PrinterOptions& options);

    // "Timelapses" in the desktop's videos folder.
    static QString defaultFetchFolder();

private:
    QSettings& settings_;
};

} // namespace reelmend
