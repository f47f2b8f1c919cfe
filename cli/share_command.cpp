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

extern "C" {
#include <libavutil/error.h>
}

#include <array>
#include <chrono>
#include <new>
#include <optional>
#include <string>

namespace reelmend {

namespace {

// What FFmpeg says about its error code, in English whatever the user's locale.
std::string englishLibavText(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    // Has to be in place before av_strerror is called, and lasts until the function returns.
    const EnglishScope inEnglish;
    // av_strerror returns a negative value when it has no description for the code, so the number
    // itself is shown, as "error -12345".
    if (av_strerror(code, text.data(), text.size()) < 0) return "error " + std::to_string(code);
    return text.data();
}

} // namespace

Text shareFailureText(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return shareOutOfMemoryText();
    // The cast gives null for any other kind of exception, which then gets the general text.
    const auto* share = dynamic_cast<const ShareException*>(&error);
    if (!share) return exceptionText(error);
    // Without a message from FFmpeg, the share's own text stands alone instead of being followed
    // by empty parentheses.
    if (share->libavMessage().empty()) return shareErrorText(share->error());
    // TRANSLATORS: A share's failure, then FFmpeg's own words on it, as "Cannot allocate memory".
    return tr("{message} ({details})")
        .arg("message", shareErrorText(share->error()))
        .arg("details",
             Text::verbatim(englishLibavText(share->libavError()), share->libavMessage()));
}

Text shareErrorText(ShareError error) {
    // The share's table holds the English, marked for the catalog.
    return tr(message(error).data());
}

Text shareOutOfMemoryText() {
    return tr(kShareOutOfMemoryMessage);
}

// Shares the inputs in order, with one printer and one tally for the whole run. Exceptions are
// caught inside the loop, so a failed input is counted and the next one still runs. The exit
// status is settled only after the loop: an interrupt first, then failures or lost output.
int runShareCommand(const ShareCommandLine& options, const ShareCommandContext& context) {
    const auto start = std::chrono::steady_clock::now();
    ResultPrinter printer("reelmend-share", context.out, context.err);
    RunTally tally;
    const bool several = options.inputs.size() > 1;
    for (std::size_t i = 0; i < options.inputs.size() && !context.interrupted(); ++i) {
        const std::filesystem::path& input = options.inputs[i];
        // A new bar for each input, so its throttle and drawn width start afresh. It lives outside
        // the try so that the catch block can blank it.
        std::optional<ProgressBar> bar;
        try {
            // Printed as an absolute path, so the MP4 is easy to find whatever the working
            // folder.
            const std::filesystem::path output =
                std::filesystem::absolute(freeShareURL(input, options.outputFolder));
            ProgressCallback progress;
            if (context.showProgress) {
                // A size of 0 leaves the MB/s figure out of the bar.
                bar.emplace(0, ProgressBar::Clock::now(),
                            several ? progressLabel(i + 1, options.inputs.size(), input) : "");
                // Refers to the bar of this pass through the loop, so it must not be called once
                // the pass is over.
                progress = [&printer, &bar](double fraction) {
                    printer.printNote(bar->update(fraction, ProgressBar::Clock::now()));
                };
            }
            ShareResult result;
            {
                // Lives only as long as the share call, whether that returns or throws, and is
                // gone before the result is printed.
                const OutputInProgress sharing;
                result = context.share(input, output, options.share, progress, context.interrupted);
            }
            // Blanked first, so the result does not land behind the bar on the same row.
            if (bar) printer.printNote(bar->clear());
            ++tally.succeeded;
            tally.frames += result.frameCount;
            printer.printResult(options.json ? shareSuccessJSON(input, result)
                                             : shareSuccessLine(input, result));
        } catch (const std::exception& error) {
            if (bar) printer.printNote(bar->clear());
            ++tally.failed;
            const Text message = shareFailureText(error);
            printer.printNote(failureLine(input, message.translated()) + "\n");
            // With JSON on, a failure goes to both streams: the translated line on err and an
            // object with the English message on out.
            if (options.json) printer.printResult(failureJSON(input, message.english()));
        }
    }
    // Tested again because the loop ends in the same way when interrupted as when all inputs are
    // done. No summary is printed in this case.
    if (context.interrupted()) return kExitInterrupted;
    if (context.showProgress && several) {
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        printer.printNote(summaryLine(tally, seconds.count(), Work::share) + "\n");
    }
    // A result that could not be written makes the run count as failed, even when each MP4 was
    // made.
    return tally.failed == 0 && printer.outputWorks() ? kExitSuccess : kExitSomeFailed;
}

} // namespace reelmend
