#pragma once

#include "cli/command_line.h"
#include "engine/engine_types.h"

#include <cstdio>
#include <filesystem>
#include <functional>

namespace reelmend {

constexpr int kExitSuccess = 0;
constexpr int kExitSomeFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitInterrupted = 130;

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

// Repairs each input of options in turn and prints one line (or JSON object) per file. Returns
// the exit status: 130 once interrupted (the file being repaired left nothing behind; a movie
// already in place is complete and was reported), else 1 when a file failed or a result could
// not be written to out, else 0.
int runRepairCommand(const CommandLine& options, const RepairCommandContext& context);

// The message printed for a failure: the error's own, or a plain one when memory ran out.
std::string failureMessage(const std::exception& error);

} // namespace reelmend
