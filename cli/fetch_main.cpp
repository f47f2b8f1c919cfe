// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/access_code.h"
#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/fetch_command.h"
#include "cli/fetch_command_line.h"
#include "cli/discover_command.h"
#include "cli/interrupt_flag.h"
#include "cli/printer_watch.h"
#include "cli/printers_conf.h"
#include "cli/translation.h"
#include "printer/network_library.h"
#include "printer/printer_files.h"
#include "printer/printer_identity.h"
#include "printer/report_reader.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <iostream>
#include <unistd.h>
#include <vector>

// Runs the tool from arguments to exit status. Usage errors, help, version and discovery end
// early; the other actions first gather a list of printers, each with its access code, output
// folder and delete setting, and then share one FetchCommandContext. The codes are settled before
// the network libraries start, so a missing code ends the run before any printer is contacted. The
// context's report callback looks up its access code in that same list, which therefore has to
// outlive the command it is passed to.
int main(int argc, char** argv) {
    using namespace reelmend;
    // Comes first because even a usage error is printed translated.
    startTranslation("reelmend-fetch");
    // With argc 0 there is no program name to skip, and adding 1 would put the start past the end.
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
        // The flush before this test brings out a failed write, such as to a full disk, while the
        // exit status can still tell of it.
        return std::cout ? kExitSuccess : kExitSomeFailed;
    case FetchCommandLine::Action::showVersion:
        std::cout << "reelmend-fetch " REELMEND_VERSION "\n" << std::flush;
        return std::cout ? kExitSuccess : kExitSomeFailed;
    case FetchCommandLine::Action::discover:
        installInterruptHandlers();
        return runDiscoverCommand(options, discoveryPlace(std::getenv("REELMEND_DISCOVERY_ADDRESS")),
                                  interruptRequested);
    case FetchCommandLine::Action::watch:
    case FetchCommandLine::Action::fetch:
    case FetchCommandLine::Action::list:
        break;
    }

    // The printers: those of the command line, sharing one access code, or with --watch and
    // none given, those of printers.conf, each with its own code or the shared one.
    std::vector<PrinterTarget> printers;
    std::optional<std::string> sharedCode;
    // Gives the code for one printer, or prints the problem and gives nothing. A printer with its
    // own file bypasses the shared code in both directions: it neither uses it nor sets it for the
    // others.
    const auto codeFrom = [&](const std::optional<std::filesystem::path>& file,
                              const std::string& printer) -> std::optional<std::string> {
        if (!file && sharedCode) return sharedCode;
        AccessCodeSources sources;
        sources.file = file ? file : options.accessCodeFile;
        if (const char* code = std::getenv("REELMEND_ACCESS_CODE")) sources.environment = code;
        // Both ends must be a terminal, so a run with either one redirected is not allowed to
        // prompt.
        sources.mayPrompt = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1;
        sources.promptFor = printer;
        const auto code = readAccessCode(sources);
        if (const Text* problem = std::get_if<Text>(&code)) {
            std::cerr << "reelmend-fetch: " << problem->translated() << '\n';
            return std::nullopt;
        }
        if (!file) sharedCode = std::get<std::string>(code);
        return std::get<std::string>(code);
    };
    if (!options.inputs.empty()) {
        for (const auto& host : options.inputs) {
            // The code will serve all the printers, so the request names them all: for a and b it
            // is made for "a, b". The second round gets the remembered code and asks nothing.
            std::string named;
            for (const auto& each : options.inputs) named += (named.empty() ? "" : ", ") + each.native();
            const auto code = codeFrom(std::nullopt, named);
            if (!code) return kExitUsage;
            printers.push_back({host.native(), *code, options.outputFolder, options.deleteAfter});
        }
    } else {
        // Only --watch gets here, as the parser refuses a fetch or list without printers.
        const std::filesystem::path conf = printersConfFile();
        std::ifstream file(conf);
        if (!file) {
            std::cerr << "reelmend-fetch: "
                      << tr("no printer given, and no {file} to watch").arg("file", conf.string()).translated()
                      << '\n';
            return kExitUsage;
        }
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        const char* home = std::getenv("HOME");
        const auto parsed = parsePrintersConf(text, home ? home : "/");
        if (const Text* problem = std::get_if<Text>(&parsed)) {
            std::cerr << "reelmend-fetch: " << problem->translated() << '\n';
            return kExitUsage;
        }
        for (const ConfiguredPrinter& configured : std::get<std::vector<ConfiguredPrinter>>(parsed)) {
            const auto code = codeFrom(configured.accessCodeFile, configured.host);
            if (!code) return kExitUsage;
            // A folder from the configuration wins over --output-dir, but --delete-after applies
            // to every printer, even one whose own setting is false.
            printers.push_back({configured.host, *code,
                                configured.outputFolder ? configured.outputFolder : options.outputFolder,
                                configured.deleteAfter || options.deleteAfter});
        }
    }

    initialiseNetworkLibraries();
    installInterruptHandlers();
    // Ignored, a write past the file size limit fails with an error instead of killing the
    // process; likewise SIGPIPE below for a closed connection or pipe.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    FetchCommandContext context;
    context.knownPrintersFile = knownPrintersFile();
    context.fetchRecordFolder = fetchRecordFolder();
    context.interrupted = interruptRequested;
    context.showProgress = !options.quiet && ::isatty(STDERR_FILENO) == 1;
    context.readReport = [&](const std::string& host, const PrinterIdentity& identity)
        -> std::optional<PrinterReport> {
        // Without a report the newest timelapse counts as recording; nothing else depends on it.
        try {
            const auto target = std::find_if(printers.begin(), printers.end(),
                                             [&](const PrinterTarget& p) { return p.host == host; });
            if (target == printers.end()) return std::nullopt;
            // The serial and key hash come from the identity the caller passes in, so they are not
            // looked up again here.
            PrinterReportReader reader(host, options.mqttPort, identity.serial, target->accessCode,
                                       identity.keySha256);
            PrinterReport report = reader.readReport(std::chrono::seconds(5), interruptRequested);
            // A report that carries no state counts as no report, just like an exception or an
            // unknown host.
            if (report.state) return report;
        } catch (const std::exception&) {
        }
        return std::nullopt;
    };
    if (options.action == FetchCommandLine::Action::watch)
        return runPrinterWatch(printers, options, context);
    // Handles both fetch and list; the action in options tells them apart.
    return runFetchCommand(printers, options, context);
}
