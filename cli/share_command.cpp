// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_command.h"

#include "cli/exit_status.h"
#include "cli/interrupt_flag.h"
#include "cli/progress_bar.h"
#include "cli/report_format.h"
#include "cli/result_printer.h"
#include "cli/share_report_format.h"
#include "share/share_error.h"
#include "share/share_name.h"

#include <chrono>
#include <new>
#include <optional>

namespace reelmend {

std::string shareFailureMessage(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return kShareOutOfMemoryMessage;
    if (const auto* share = dynamic_cast<const ShareException*>(&error))
        return share->fullMessage();
    return error.what();
}

int runShareCommand(const ShareCommandLine& options, const ShareCommandContext& context) {
    const auto start = std::chrono::steady_clock::now();
    ResultPrinter printer("reelmend-share", context.out, context.err);
    RunTally tally;
    const bool several = options.inputs.size() > 1;
    for (std::size_t i = 0; i < options.inputs.size() && !context.interrupted(); ++i) {
        const std::filesystem::path& input = options.inputs[i];
        std::optional<ProgressBar> bar;
        try {
            // Printed as an absolute path, so the MP4 is easy to find whatever the working
            // folder.
            const std::filesystem::path output =
                std::filesystem::absolute(freeShareURL(input, options.outputFolder));
            ProgressCallback progress;
            if (context.showProgress) {
                bar.emplace(0, ProgressBar::Clock::now(),
                            several ? progressLabel(i + 1, options.inputs.size(), input) : "");
                progress = [&printer, &bar](double fraction) {
                    printer.printNote(bar->update(fraction, ProgressBar::Clock::now()));
                };
            }
            ShareResult result;
            {
                const OutputInProgress sharing;
                result = context.share(input, output, options.share, progress, context.interrupted);
            }
            if (bar) printer.printNote(bar->clear());
            ++tally.succeeded;
            tally.frames += result.frameCount;
            printer.printResult(options.json ? shareSuccessJSON(input, result)
                                             : shareSuccessLine(input, result));
        } catch (const std::exception& error) {
            if (bar) printer.printNote(bar->clear());
            ++tally.failed;
            const std::string message = shareFailureMessage(error);
            printer.printNote(failureLine(input, message) + "\n");
            if (options.json) printer.printResult(failureJSON(input, message));
        }
    }
    if (context.interrupted()) return kExitInterrupted;
    if (context.showProgress && several) {
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        printer.printNote(summaryLine(tally, seconds.count(), "shared") + "\n");
    }
    return tally.failed == 0 && printer.outputWorks() ? kExitSuccess : kExitSomeFailed;
}

} // namespace reelmend
