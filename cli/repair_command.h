// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/report_format.h"
#include "cli/result_printer.h"
#include "cli/translation.h"
#include "engine/engine_types.h"
#include "engine/video_repair_error.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace reelmend {

// What the repair command works with. The tool passes the engine, its signal flag and the
// process's standard streams; tests pass their own.
struct RepairCommandContext {
    using RepairFunction = std::function<RepairResult(
        const std::filesystem::path& input, const std::filesystem::path& output,
        const ProgressCallback& progress, const CancellationTest& isCancelled)>;

    RepairFunction repair;
    CancellationTest interrupted;
    bool showProgress = false; // a progress bar on err
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

// Repairs one file at a time and prints one line (or JSON object) for each, as both the plain
// run and the watch do.
class RepairReporter {
public:
    RepairReporter(const CommandLine& options, const RepairCommandContext& context)
        : options_(options)
        , context_(context)
        , printer_("reelmend-repair", context.out, context.err) {}

    // Repairs input into the output folder of options, or beside it, and prints the result;
    // a progress bar, when shown, starts with progressLabel. False when it failed.
    bool repair(const std::filesystem::path& input, const std::string& progressLabel = {});
    // Prints the line for a folder that gave no file (on err, and as a JSON failure on out).
    void reportFolderProblem(const std::filesystem::path& folder, const Text& problem);
    // False once a result could not be written to out (which was said once on err).
    bool outputWorks() const noexcept { return printer_.outputWorks(); }
    // Writes text on err, as the progress bar and failures go.
    void printNote(const std::string& text) { printer_.printNote(text); }
    // The files repaired and failed so far (a folder that gave none counts as failed).
    const RunTally& tally() const noexcept { return tally_; }

private:
    const CommandLine& options_;
    const RepairCommandContext& context_;
    ResultPrinter printer_;
    RunTally tally_;
};

// Repairs each input of options in turn (a folder stands for the AVIs in it, see
// expandInputs) and prints one line (or JSON object) per file. With several files and a
// progress bar, the bar names each file and its place, and a line on err sums them up at the
// end. Returns the exit status: 130
// once interrupted (the file being repaired left nothing behind; a movie already in place is
// complete and was reported), else 1 when a file failed, a folder gave none or a result could
// not be written to out, else 0.
int runRepairCommand(const CommandLine& options, const RepairCommandContext& context);

// The message printed for a failure: the engine's, a system error's, or a plain one when memory
// ran out. It reads in English exactly as the engine's own message does (the JSON shows that).
Text failureText(const std::exception& error);

// The engine's messages, kept here for translation: the engine speaks English only.
Text repairErrorText(VideoRepairError error);
Text repairOutOfMemoryText();

} // namespace reelmend
