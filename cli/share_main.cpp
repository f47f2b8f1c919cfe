// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/interrupt_flag.h"
#include "cli/option_parsing.h"
#include "cli/share_command.h"
#include "cli/share_command_line.h"
#include "cli/translation.h"
#include "share/timelapse_sharer.h"

extern "C" {
#include <libavutil/log.h>
}

#include <csignal>
#include <iostream>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    using namespace reelmend;
    startTranslation("reelmend-share");
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    ShareCommandLine options;
    try {
        options = parseShareCommandLine(arguments);
    } catch (const UsageError& error) {
        std::cerr << "reelmend-share: " << error.text().translated() << '\n'
                  << shareUsageText() << tryHelpText("reelmend-share") << '\n';
        return kExitUsage;
    }
    switch (options.action) {
    case ShareCommandLine::Action::showHelp:
        std::cout << shareHelpText() << std::flush;
        return std::cout ? kExitSuccess : kExitSomeFailed;
    case ShareCommandLine::Action::showVersion:
        std::cout << "reelmend-share " REELMEND_VERSION "\n" << std::flush;
        return std::cout ? kExitSuccess : kExitSomeFailed;
    case ShareCommandLine::Action::share:
        break;
    }

    installInterruptHandlers();
    // Past a file-size limit a write should fail, so the unfinished MP4 is removed, rather than
    // end the tool and leave it behind.
    std::signal(SIGXFSZ, SIG_IGN);
    // What FFmpeg's libraries would print (the encoder's settings, a damaged frame) is either
    // noise here or reaches the user as the failure it caused.
    av_log_set_level(AV_LOG_QUIET);
    const TimelapseSharer sharer;
    ShareCommandContext context;
    context.share = [&sharer](const std::filesystem::path& input,
                              const std::filesystem::path& output, const ShareOptions& share,
                              const ProgressCallback& progress,
                              const CancellationTest& isCancelled) {
        return sharer.share(input, share, output, progress, isCancelled);
    };
    context.interrupted = interruptRequested;
    context.showProgress = !options.quiet && ::isatty(STDERR_FILENO) == 1;
    return runShareCommand(options, context);
}
