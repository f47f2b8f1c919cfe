// SPDX-License-Identifier: GPL-3.0-or-later
#include "repair_command.h"

#include "cli/input_expansion.h"
#include "cli/interrupt_flag.h"
#include "cli/progress_bar.h"
#include "cli/report_format.h"
#include "engine/output_name.h"
#include "engine/video_repair_error.h"

#include <chrono>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace reelmend {
// Repairs the AVIs of a command line one after another, prints a result for each and turns the
// outcome into an exit status. runRepairCommand expands the inputs and hands them to a single
// RepairReporter, whose tally and printer hold the state of the whole run: the summary reads the
// tally, the exit status asks whether results could be written. A std::exception thrown while a
// file is repaired is caught in repair, counted and printed, so the next file still gets its turn.
// The text functions pick the message for it, which goes to err translated and into the JSON in
// English.
bool RepairReporter::repair(const std::filesystem::path& input, const std::string& progressLabel) {
    // Declared outside the try, so the catch block can still blank a bar that was drawn before the
    // failure.
    std::optional<ProgressBar> bar;
    try {
        if (options_.skipRepaired) {
            if (const auto earlier = earlierMovie(input, options_.outputFolder)) {
                const std::filesystem::path& movie = *earlier;
                // A kept movie counts as succeeded but adds no frames, so the frame total covers
                // only movies made in this run.
                ++tally_.succeeded;
                printer_.printResult(options_.json ? reusedJSON(input, movie)
                                                   : reusedLine(input, movie));
                return true;
            }
        }
        // Named as the input was: relative to the working folder when it was given so (and
        // the output folder too), else absolute.
        const std::filesystem::path output = freeMovieURL(input, options_.outputFolder);
        ProgressCallback progress;
        if (context_.showProgress) {
            std::error_code ignored;
            const std::uintmax_t size = std::filesystem::file_size(input, ignored);
            bar.emplace(ignored ? 0 : size, ProgressBar::Clock::now(), progressLabel);
            // The callback refers to this call's bar, so it must not outlive the call. A throttled
            // update returns "", which printNote drops.
            progress = [this, &bar](double fraction) {
                printer_.printNote(bar->update(fraction, ProgressBar::Clock::now()));
            };
        }
        RepairResult result;
        {
            // The inner block ends this object's life right after the engine call, before anything
            // is printed, and also when the engine throws.
            const OutputInProgress repairing;
            result = context_.repair(input, output, progress, context_.interrupted);
        }
        // The bar has no newline of its own, so it is blanked before the result, which could
        // otherwise land on the same terminal row.
        if (bar) printer_.printNote(bar->clear());
        ++tally_.succeeded;
        tally_.frames += result.frameCount;
        printer_.printResult(options_.json ? successJSON(input, result)
                                           : successLine(input, result));
        return true;
    } catch (const std::exception& error) {
        if (bar) printer_.printNote(bar->clear());
        ++tally_.failed;
        const Text message = failureText(error);
        printer_.printNote(failureLine(input, message.translated()) + "\n");
        if (options_.json) printer_.printResult(failureJSON(input, message.english()));
        return false;
    }
}

void RepairReporter::reportFolderProblem(const std::filesystem::path& folder, const Text& problem) {
    ++tally_.failed;
    printer_.printNote(problem.translated() + "\n");
    if (options_.json) printer_.printResult(failureJSON(folder, problem.english()));
}

Text failureText(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return repairOutOfMemoryText();
    if (const auto* repair = dynamic_cast<const VideoRepairException*>(&error))
        return repairErrorText(repair->error());
    return exceptionText(error);
}

Text repairErrorText(VideoRepairError error) {
    // The engine's table holds the English, marked for the catalog.
    return tr(message(error).data());
}

Text repairOutOfMemoryText() {
    return tr(kOutOfMemoryMessage);
}

int runRepairCommand(const CommandLine& options, const RepairCommandContext& context) {
    const auto start = std::chrono::steady_clock::now();
    RepairReporter reporter(options, context);
    bool allRepaired = true;
    const std::vector<RepairInput> inputs = expandInputs(options.inputs);
    const bool several = inputs.size() > 1;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // Asked before each file, so an interrupt starts no further one. The engine gets the same
        // test for the file in hand.
        if (context.interrupted()) break;
        const RepairInput& input = inputs[i];
        if (!input.folderProblem.empty()) {
            reporter.reportFolderProblem(input.path, input.folderProblem);
            allRepaired = false;
        } else {
            const std::string label =
                several ? progressLabel(i + 1, inputs.size(), input.path) : "";
            // repair stands left of && so that it runs even after an earlier failure; the other
            // way round, the first failure would skip the files after it.
            allRepaired = reporter.repair(input.path, label) && allRepaired;
        }
    }
    // An interrupt outranks failures and drops the summary, even when it comes after the last
    // file.
    if (context.interrupted()) return kExitInterrupted;
    if (context.showProgress && several) {
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        reporter.printNote(summaryLine(reporter.tally(), seconds.count(), Work::repair) + "\n");
    }
    return allRepaired && reporter.outputWorks() ? kExitSuccess : kExitSomeFailed;
}

} // namespace reelmend
