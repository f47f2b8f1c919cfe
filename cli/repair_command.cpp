// SPDX-License-Identifier: GPL-3.0-or-later
#include "repair_command.h"

#include "cli/input_expansion.h"
#include "cli/interrupt_flag.h"
#include "cli/progress_bar.h"
#include "cli/report_format.h"
#include "engine/output_name.h"
#include "engine/video_repair_error.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace reelmend {
namespace {

void writeText(std::FILE* stream, const std::string& text) {
    if (text.empty()) return;
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
}

// Writes one line; false, with errno set, when it did not reach the stream.
bool writeLine(std::FILE* stream, const std::string& line) {
    errno = 0;
    return std::fputs(line.c_str(), stream) >= 0 && std::fputc('\n', stream) != EOF &&
           std::fflush(stream) == 0;
}

} // namespace

bool RepairReporter::repair(const std::filesystem::path& input, const std::string& progressLabel) {
    std::optional<ProgressBar> bar;
    try {
        // Printed as an absolute path, so the movie is easy to find whatever the working
        // folder.
        const std::filesystem::path output =
            std::filesystem::absolute(freeMovieURL(input, options_.outputFolder));
        ProgressCallback progress;
        if (context_.showProgress) {
            std::error_code ignored;
            const std::uintmax_t size = std::filesystem::file_size(input, ignored);
            bar.emplace(ignored ? 0 : size, ProgressBar::Clock::now(), progressLabel);
            progress = [this, &bar](double fraction) {
                writeText(context_.err, bar->update(fraction, ProgressBar::Clock::now()));
            };
        }
        RepairResult result;
        {
            const RepairInProgress repairing;
            result = context_.repair(input, output, progress, context_.interrupted);
        }
        if (bar) writeText(context_.err, bar->clear());
        ++tally_.repaired;
        tally_.frames += result.frameCount;
        printResult(options_.json ? successJSON(input, result) : successLine(input, result));
        return true;
    } catch (const std::exception& error) {
        if (bar) writeText(context_.err, bar->clear());
        ++tally_.failed;
        const std::string message = failureMessage(error);
        writeText(context_.err, failureLine(input, message) + "\n");
        if (options_.json) printResult(failureJSON(input, message));
        return false;
    }
}

void RepairReporter::reportFolderProblem(const std::filesystem::path& folder,
                                         const std::string& problem) {
    ++tally_.failed;
    writeText(context_.err, problem + "\n");
    if (options_.json) printResult(failureJSON(folder, problem));
}

// A result that cannot be written (a full disk, a closed pipe) makes the exit status 1; it is
// said once on err.
void RepairReporter::printResult(const std::string& line) {
    if (writeLine(context_.out, line)) return;
    const int error = errno;
    if (std::exchange(outWorks_, false))
        writeText(context_.err, "reelmend-repair: cannot write to standard output: " +
                                    std::string(error ? std::strerror(error) : "write error") +
                                    "\n");
}

std::string failureMessage(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return kOutOfMemoryMessage;
    return error.what();
}

int runRepairCommand(const CommandLine& options, const RepairCommandContext& context) {
    const auto start = std::chrono::steady_clock::now();
    RepairReporter reporter(options, context);
    bool allRepaired = true;
    const std::vector<RepairInput> inputs = expandInputs(options.inputs);
    const bool several = inputs.size() > 1;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (context.interrupted()) break;
        const RepairInput& input = inputs[i];
        if (!input.folderProblem.empty()) {
            reporter.reportFolderProblem(input.path, input.folderProblem);
            allRepaired = false;
        } else {
            const std::string label =
                several ? progressLabel(i + 1, inputs.size(), input.path) : "";
            allRepaired = reporter.repair(input.path, label) && allRepaired;
        }
    }
    if (context.interrupted()) return kExitInterrupted;
    if (context.showProgress && several) {
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        writeText(context.err, summaryLine(reporter.tally(), seconds.count()) + "\n");
    }
    return allRepaired && reporter.outputWorks() ? kExitSuccess : kExitSomeFailed;
}

} // namespace reelmend
