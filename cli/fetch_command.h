// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/fetch_command_line.h"
#include "cli/translation.h"
#include "printer/printer_error.h"
#include "printer/printer_report.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace reelmend {

struct PrinterIdentity;

// What a fetch needs besides the command line, handed in so tests can run it in-process.
struct FetchCommandContext {
    std::string accessCode;
    std::filesystem::path knownPrintersFile;
    std::filesystem::path fetchRecordFolder;
    // The printer's report, or nothing when it gives none in time; asked once per printer.
    std::function<std::optional<PrinterReport>(const std::string& host,
                                               const PrinterIdentity& identity)>
        readReport;
    std::function<bool()> interrupted = [] { return false; };
    bool showProgress = false;
};

// The message of a failure talking to a printer, in the user's language.
Text printerErrorText(PrinterError error);

// Fetches (or with --list, lists) every printer of the command line in turn: checks its key,
// reads its report, lists its card, fetches what is new and, with --delete-after, deletes what
// is safely here. Returns the exit status.
int runFetchCommand(const FetchCommandLine& options, const FetchCommandContext& context);

} // namespace reelmend
