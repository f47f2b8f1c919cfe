// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"
#include "cli/interrupt_flag.h"
#include "cli/option_parsing.h"
#include "cli/repair_command.h"
#include "cli/translation.h"
#include "cli/watch_command.h"
#include "engine/timelapse_repairer.h"

#include <csignal>
#include <iostream>
#include <unistd.h>
#include <vector>

// Reads the command line, answers help and version directly, and otherwise prepares a context of
// callbacks for the repair or the watch command, whose result is the exit status. Translation
// starts first because usage errors and help are already translated. Signal handling is set up
// only once there is work to do.
int main(int argc, char** argv) {
    using namespace reelmend;
    startTranslation("reelmend-repair");
    // With argc 0 there is no program name to skip and the list is empty. The views point into
    // argv, which lasts as long as main.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    CommandLine options;
    try {
        options = parseCommandLine(arguments);
    } catch (const UsageError& error) {
        std::cerr << "reelmend-repair: " << error.text().translated() << '\n'
                  << usageText() << tryHelpText("reelmend-repair") << '\n';
        return kExitUsage;
    }
    switch (options.action) {
    case CommandLine::Action::showHelp:
        std::cout << helpText() << std::flush;
        // The flush comes before this test, so output that could not be written, as on a full
        // disk, gives a failure status.
        return std::cout ? kExitSuccess : kExitSomeFailed;
    case CommandLine::Action::showVersion:
        std::cout << "reelmend-repair " REELMEND_VERSION "\n" << std::flush;
        return std::cout ? kExitSuccess : kExitSomeFailed;
    case CommandLine::Action::repair:
        break;
    }

    installInterruptHandlers();
    // Past a file-size limit a write should fail, so the unfinished movie is removed, rather
    // than end the tool and leave it behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const TimelapseRepairer repairer;
    RepairCommandContext context;
    // Holds repairer by reference, which works because both live until main returns; the frame
    // rate is copied.
    context.repair = [&repairer, frameRate = options.frameRate](
                         const std::filesystem::path& input, const std::filesystem::path& output,
                         const ProgressCallback& progress, const CancellationTest& isCancelled) {
        return repairer.repair(input, output, progress, isCancelled, {}, frameRate);
    };
    context.interrupted = interruptRequested;
    context.showProgress = !options.quiet && ::isatty(STDERR_FILENO) == 1;
    return options.watch ? runWatchCommand(options, context) : runRepairCommand(options, context);
}
