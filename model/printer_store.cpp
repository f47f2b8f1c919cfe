// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/printer_store.h"

#include "platform/preference_keys.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>

namespace reelmend {
namespace {

// Keeps the printer list and fetch options in the settings handed to the store. The list is a
// single compact JSON array under one key, so each save replaces the whole list, while each option
// has a key of its own. Reading fills gaps instead of failing: a value that is not a JSON array
// gives an empty list, an unusable port gives the default one, and a missing name gives the
// serial. Nothing is cached here, so each read goes back to the settings.
std::uint16_t portFrom(const QJsonValue& value, std::uint16_t fallback) {
    const int port = value.toInt(0);
    // The range is checked before the cast, which would wrap: 65537 would become port 1. Zero,
    // text and a missing value end in the fallback too.
    return port > 0 && port <= 65535 ? static_cast<std::uint16_t>(port) : fallback;
}

} // namespace

QList<PrinterEntry> PrinterStore::printers() const {
    QList<PrinterEntry> printers;
    const QJsonArray stored =
        QJsonDocument::fromJson(settings_.value(preference_keys::printers).toByteArray()).array();
    for (const QJsonValue& value : stored) {
        const QJsonObject object = value.toObject();
        PrinterEntry entry{object.value("serial").toString(), object.value("host").toString(),
                           object.value("name").toString(), object.value("model").toString()};
        if (entry.serial.isEmpty() || entry.host.isEmpty()) continue;
        if (entry.name.isEmpty()) entry.name = entry.serial;
        const PrinterPorts defaults;
        entry.ports = {portFrom(object.value("ftpsPort"), defaults.ftps),
                       portFrom(object.value("mqttPort"), defaults.mqtt)};
        printers.append(entry);
    }
    return printers;
}

void PrinterStore::setPrinters(const QList<PrinterEntry>& printers) {
    QJsonArray stored;
    for (const PrinterEntry& entry : printers) {
        QJsonObject object{{"serial", entry.serial},
                           {"host", entry.host},
                           {"name", entry.name},
                           {"ftpsPort", entry.ports.ftps},
                           {"mqttPort", entry.ports.mqtt}};
        // A missing model reads back as an empty string, so leaving it out loses nothing.
        if (!entry.model.isEmpty()) object.insert("model", entry.model);
        stored.append(object);
    }
    settings_.setValue(preference_keys::printers,
                       QJsonDocument(stored).toJson(QJsonDocument::Compact));
}

PrinterOptions PrinterStore::options() const {
    const PrinterOptions defaults;
    return {settings_.value(preference_keys::printerFetchFolder).toString(),
            settings_.value(preference_keys::fetchWhenPrintFinishes, defaults.fetchWhenFinished)
                .toBool(),
            settings_.value(preference_keys::deleteAfterFetch, defaults.deleteAfterFetch).toBool()};
}

void PrinterStore::setOptions(const PrinterOptions& options) {
    // No key and an empty folder read back the same: no folder was chosen, so the fetch folder is
    // looked for elsewhere.
    if (options.fetchFolder.isEmpty())
        settings_.remove(preference_keys::printerFetchFolder);
    else
        settings_.setValue(preference_keys::printerFetchFolder, options.fetchFolder);
    settings_.setValue(preference_keys::fetchWhenPrintFinishes, options.fetchWhenFinished);
    settings_.setValue(preference_keys::deleteAfterFetch, options.deleteAfterFetch);
}

QString PrinterStore::defaultFetchFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::MoviesLocation))
        .filePath("Timelapses");
}

} // namespace reelmend
