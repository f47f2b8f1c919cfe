// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/command_line.h"
#include "cli/repair_command.h"

namespace reelmend {

// Watches the one folder of options: repairs every AVI in it and its subfolders that has no
// movie yet, then every AVI that appears or changes, each once it has settled (see
// SettleTracker), printing a line per file as a plain run does. It looks again whenever inotify
// reports a file written, moved in or created, and at least every settle time, for folders
// where inotify sees nothing (network shares). Runs until context.interrupted holds; returns 0
// when that happened between repairs, 130 when a repair was running (its unfinished movie is
// gone), and 1 when the folder can no longer be read.
int runWatchCommand(const CommandLine& options, const RepairCommandContext& context);

} // namespace reelmend
