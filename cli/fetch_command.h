// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/fetch_command_line.h"
#include "cli/translation.h"
#include "printer/printer_error.h"
#include "printer/printer_identity.h"
#include "printer/printer_report.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reelmend {

class ResultPrinter;

// One printer to fetch from, with what may differ between printers (printers.conf gives each
// its own).
struct PrinterTarget {
    std::string host;
    std::string accessCode;
    std::optional<std::filesystem::path> outputFolder; // the current folder when not given
    bool deleteAfter = false;
};

// What a fetch needs besides the command line, handed in so tests can run it in-process.
struct FetchCommandContext {
    std::filesystem::path knownPrintersFile;
    std::filesystem::path fetchRecordFolder;
    // The printer's report, or nothing when it gives none in time; asked once per printer.
    std::function<std::optional<PrinterReport>(const std::string& host,
                                               const PrinterIdentity& identity)>
        readReport;
    std::function<bool()> interrupted = [] { return false; };
    bool showProgress = false;
};

// The printer's identity when its key is the one trusted for it (with --trust, a printer seen
// for the first time is trusted); otherwise says why on printer and gives nothing. Throws
// PrinterException when the printer cannot be reached.
std::optional<PrinterIdentity> trustedPrinterIdentity(const PrinterTarget& target,
                                                      const FetchCommandLine& options,
                                                      const FetchCommandContext& context,
                                                      ResultPrinter& printer);

// One pass over one printer: checks its key, takes its report (the one given, or it asks
// context), lists its card, fetches what is new and, with deleteAfter, deletes what is safely
// here. False when anything failed.
bool fetchFromPrinter(const PrinterTarget& target, const FetchCommandLine& options,
                      const FetchCommandContext& context, ResultPrinter& printer,
                      const std::optional<PrinterReport>* report = nullptr);

// Fetches (or with --list, lists) every printer of the command line in turn: checks its key,
// reads its report, lists its card, fetches what is new and, with --delete-after, deletes what
// is safely here. Returns the exit status.
int runFetchCommand(const std::vector<PrinterTarget>& printers, const FetchCommandLine& options,
                    const FetchCommandContext& context);

} // namespace reelmend
