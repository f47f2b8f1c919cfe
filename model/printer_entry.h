// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace reelmend {

// Where a printer answers: its card over FTPS and its reports over MQTT.
struct PrinterPorts {
    std::uint16_t ftps = 990;
    std::uint16_t mqtt = 8883;

    friend bool operator==(const PrinterPorts&, const PrinterPorts&) = default;
};

// A printer in the window's list. Its serial is its id: trust and the fetch record are keyed by
// it, and it stays when the printer's address changes.
struct PrinterEntry {
    QString serial;
    QString host;
    QString name;  // what the window calls it; the serial when nothing better is known
    QString model; // empty when unknown
    PrinterPorts ports{};

    friend bool operator==(const PrinterEntry&, const PrinterEntry&) = default;
};

// The options of fetching from printers.
struct PrinterOptions {
    QString fetchFolder{}; // empty: the default folder (PrinterStore::defaultFetchFolder)
    bool fetchWhenFinished = true;
    bool deleteAfterFetch = false;

    friend bool operator==(const PrinterOptions&, const PrinterOptions&) = default;
};

} // namespace reelmend
