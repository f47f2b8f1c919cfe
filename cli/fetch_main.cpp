// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/access_code.h"
#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/fetch_command.h"
#include "cli/fetch_command_line.h"
#include "cli/interrupt_flag.h"
#include "cli/translation.h"
#include "printer/network_library.h"
#include "printer/printer_files.h"
#include "printer/printer_identity.h"
#include "printer/report_reader.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    using namespace reelmend;
    startTranslation("reelmend-fetch");
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    FetchCommandLine options;
    try {
        options = parseFetchCommandLine(arguments);
    } catch (const UsageError& error) {
        std::cerr << "reelmend-fetch: " << error.text().translated() << '\n'
                  << fetchUsageText() << tryHelpText("reelmend-fetch") << '\n';
        return kExitUsage;
    }
    switch (options.action) {
    case FetchCommandLine::Action::showHelp:
        std::cout << fetchHelpText() << std::flush;
        return std::cout ? kExitSuccess : kExitSomeFailed;
    case FetchCommandLine::Action::showVersion:
        std::cout << "reelmend-fetch " REELMEND_VERSION "\n" << std::flush;
        return std::cout ? kExitSuccess : kExitSomeFailed;
    case FetchCommandLine::Action::discover:
    case FetchCommandLine::Action::watch:
        std::cerr << "reelmend-fetch: "
                  << tr("--watch and --discover are not available in this version").translated()
                  << '\n';
        return kExitUsage;
    case FetchCommandLine::Action::fetch:
    case FetchCommandLine::Action::list:
        break;
    }

    AccessCodeSources sources;
    sources.file = options.accessCodeFile;
    if (const char* code = std::getenv("REELMEND_ACCESS_CODE")) sources.environment = code;
    sources.mayPrompt = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1;
    sources.promptFor = options.inputs.size() == 1 ? options.inputs.front().native() : "";
    const auto code = readAccessCode(sources);
    if (const Text* problem = std::get_if<Text>(&code)) {
        std::cerr << "reelmend-fetch: " << problem->translated() << '\n';
        return kExitUsage;
    }

    initialiseNetworkLibraries();
    installInterruptHandlers();
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    FetchCommandContext context;
    context.accessCode = std::get<std::string>(code);
    context.knownPrintersFile = knownPrintersFile();
    context.fetchRecordFolder = fetchRecordFolder();
    context.interrupted = interruptRequested;
    context.showProgress = !options.quiet && ::isatty(STDERR_FILENO) == 1;
    context.readReport = [&](const std::string& host, const PrinterIdentity& identity)
        -> std::optional<PrinterReport> {
        // Without a report the newest timelapse counts as recording; nothing else depends on it.
        try {
            PrinterReportReader reader(host, options.mqttPort, identity.serial, context.accessCode,
                                       identity.keySha256);
            PrinterReport report = reader.readReport(std::chrono::seconds(5), interruptRequested);
            if (report.state) return report;
        } catch (const std::exception&) {
        }
        return std::nullopt;
    };
    return runFetchCommand(options, context);
}
