#include "cli/command_line.h"
#include "cli/interrupt_flag.h"
#include "cli/progress_bar.h"
#include "cli/report_format.h"
#include "engine/timelapse_repairer.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace reelmend {
namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitSomeFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInterrupted = 130;

void writeToStderr(const std::string& text) {
    if (text.empty()) return;
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

// Repairs one file and prints its line. Returns false when it failed.
bool repairOne(const std::filesystem::path& input, const CommandLine& options, bool showProgress) {
    std::optional<ProgressBar> bar;
    try {
        // Printed as an absolute path, so the movie is easy to find whatever the working folder.
        const std::filesystem::path output =
            std::filesystem::absolute(TimelapseRepairer::outputURL(input, options.outputFolder));
        ProgressCallback progress;
        if (showProgress) {
            std::error_code ignored;
            const std::uintmax_t size = std::filesystem::file_size(input, ignored);
            bar.emplace(ignored ? 0 : size, ProgressBar::Clock::now());
            progress = [&bar](double fraction) {
                writeToStderr(bar->update(fraction, ProgressBar::Clock::now()));
            };
        }
        const RepairResult result =
            TimelapseRepairer().repair(input, output, progress, interruptRequested);
        if (bar) writeToStderr(bar->clear());
        std::cout << (options.json ? successJSON(input, result) : successLine(input, result))
                  << std::endl;
        return true;
    } catch (const std::exception& error) {
        if (bar) writeToStderr(bar->clear());
        writeToStderr(failureLine(input, error.what()) + "\n");
        if (options.json) std::cout << failureJSON(input, error.what()) << std::endl;
        return false;
    }
}

int run(const CommandLine& options) {
    installInterruptHandlers();
    // Past a file-size limit a write should fail, so the unfinished movie is removed, rather
    // than end the tool and leave it behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const bool showProgress = !options.quiet && ::isatty(STDERR_FILENO) == 1;
    bool allRepaired = true;
    for (const std::filesystem::path& input : options.inputs) {
        if (interruptRequested()) break;
        allRepaired = repairOne(input, options, showProgress) && allRepaired;
    }
    if (interruptRequested()) return kExitInterrupted;
    return allRepaired ? kExitSuccess : kExitSomeFailed;
}

} // namespace
} // namespace reelmend

int main(int argc, char** argv) {
    using namespace reelmend;
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    CommandLine options;
    try {
        options = parseCommandLine(arguments);
    } catch (const UsageError& error) {
        std::cerr << "reelmend-repair: " << error.what() << '\n'
                  << usageText() << "Try 'reelmend-repair --help' for more information.\n";
        return kExitUsage;
    }
    switch (options.action) {
    case CommandLine::Action::showHelp:
        std::cout << helpText();
        return kExitSuccess;
    case CommandLine::Action::showVersion:
        std::cout << "reelmend-repair " REELMEND_VERSION "\n";
        return kExitSuccess;
    case CommandLine::Action::repair:
        break;
    }
    return run(options);
}
