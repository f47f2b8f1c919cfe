// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/share_command_line.h"
#include "cli/translation.h"
#include "engine/engine_types.h"
#include "share/share_error.h"
#include "share/timelapse_sharer.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

namespace reelmend {

// What the share command works with. The tool passes the share pipeline, its signal flag and
// the process's standard streams; tests pass their own.
struct ShareCommandContext {
    using ShareFunction = std::function<ShareResult(
        const std::filesystem::path& input, const std::filesystem::path& output,
        const ShareOptions& options, const ProgressCallback& progress,
        const CancellationTest& isCancelled)>;

    ShareFunction share;
    CancellationTest interrupted;
    bool showProgress = false; // a progress bar on err
    std::FILE* out = stdout;
    std::FILE* err = stderr;
};

// Shares each input of options in turn, into the output folder or beside it, and prints one
// line (or JSON object) per file, with the conventions of reelmend-repair: failures on err (and
// as JSON on out), a progress bar naming the file and its place when there are several, then a
// line summing them up. Returns the exit status: 130 once interrupted (the file being shared
// left nothing behind), else 1 when a file failed or a result could not be written to out,
// else 0.
int runShareCommand(const ShareCommandLine& options, const ShareCommandContext& context);

// The message printed for a failure: the share's (with FFmpeg's words when it gave some), a
// system error's, or a plain one when memory ran out. It reads in English exactly as the share
// pipeline's own message does (the JSON shows that).
Text shareFailureText(const std::exception& error);

// The share pipeline's messages, kept here for translation: the pipeline speaks English only.
Text shareErrorText(ShareError error);
Text shareOutOfMemoryText();

} // namespace reelmend
