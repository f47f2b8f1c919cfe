// SPDX-License-Identifier: GPL-3.0-or-later
#include "discover_command.h"

#include "cli/exit_status.h"
#include "cli/report_format.h"
#include "cli/result_printer.h"
#include "cli/translation.h"
#include "printer/announcement_listener.h"

#include <cstdio>

namespace reelmend {

int runDiscoverCommand(const FetchCommandLine& options, const DiscoveryPlace& place,
                       const std::function<bool()>& interrupted) {
    ResultPrinter printer("reelmend-fetch", stdout, stderr);
    std::vector<PrinterAnnouncement> printers;
    try {
        AnnouncementListener listener(place.address, place.port);
        if (!options.quiet)
            printer.printNote(tr("Listening for printers for 5 seconds…").translated() + "\n");
        printers = listener.listen(std::chrono::seconds(5), interrupted);
    } catch (const std::exception& error) {
        printer.printNote(tr("cannot listen for printers on port {port}: {error}")
                              .arg("port", place.port)
                              .arg("error", exceptionText(error))
                              .translated() +
                          "\n");
        return kExitSomeFailed;
    }
    if (interrupted()) return kExitInterrupted;
    for (const PrinterAnnouncement& found : printers) {
        const std::string model(modelName(found.modelCode));
        if (options.json) {
            std::string json = "{\"name\":";
            json += jsonString(found.name);
            json += ",\"model\":";
            json += jsonString(model);
            json += ",\"host\":";
            json += jsonString(found.host);
            json += ",\"serial\":";
            json += jsonString(found.serial);
            json += '}';
            printer.printResult(json);
        } else {
            // TRANSLATORS: A printer heard on the network: its name, model, address and serial.
            printer.printResult(tr("{name}  {model}  {host}  {serial}")
                                    .arg("name", found.name.empty() ? "-" : found.name)
                                    .arg("model", model.empty() ? "-" : model)
                                    .arg("host", found.host)
                                    .arg("serial", found.serial)
                                    .translated());
        }
    }
    if (printers.empty() && !options.quiet)
        printer.printNote(tr("No printer announced itself.").translated() + "\n");
    return printer.outputWorks() ? kExitSuccess : kExitSomeFailed;
}

} // namespace reelmend
