// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace reelmend::test {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePointer = std::unique_ptr<std::FILE, FileCloser>;

// The language a tool runs in: LANG, and LANGUAGE unless it is empty. The test's own locale
// variables are not passed on, so a tool speaks English by default whatever the machine's
// language, and it reads the catalogs in the build tree (REELMEND_LOCALE_DIR).
struct ToolLanguage {
    std::string lang = "C.UTF-8";
    std::string language;
};

// Whether the machine has the locale (scripts/setup generates de_DE, fr_FR and es_ES.UTF-8).
bool localeInstalled(const std::string& name);

struct ToolOutcome {
    int exitCode = -1; // 128 + the signal when the tool was killed by one
    bool killed = false;
    std::string out;
    std::string err;
};

// Runs the built tool to its end in workingFolder, stdout and stderr going to plain files (so
// neither is a terminal), optionally with a limit on the size of the files it writes, or with
// stdout going to the file at stdoutPath (out is then empty).
ToolOutcome runTool(const std::vector<std::string>& arguments,
                    const std::filesystem::path& workingFolder,
                    std::optional<rlim_t> fileSizeLimit = std::nullopt,
                    const std::filesystem::path& stdoutPath = {},
                    const ToolLanguage& language = {});

// The tool running with stderr on a pseudo-terminal, as in an interactive session; stdout goes
// to a plain file.
class TerminalToolRun {
public:
    // With holdOutput, the terminal's output starts suspended (as after Ctrl-S): the tool stops
    // at its first write there, the progress bar of its first frame, until resumeOutput.
    TerminalToolRun(const std::vector<std::string>& arguments,
                    const std::filesystem::path& workingFolder, bool holdOutput = false,
                    const ToolLanguage& language = {});
    TerminalToolRun(const TerminalToolRun&) = delete;
    TerminalToolRun& operator=(const TerminalToolRun&) = delete;
    ~TerminalToolRun(); // kills the tool if it still runs

    // Waits for the next output on the terminal; "" once the terminal is closed. Gives up after
    // a generous timeout, so a hanging tool fails the test instead of stalling it.
    std::string readTerminal();
    void sendSignal(int signal);
    // Waits until the signal sent last is no longer pending, so its handler has run.
    void waitUntilDelivered(int signal);

    // Waits until the tool is blocked writing to the held terminal.
    void waitUntilBlockedWriting();
    void resumeOutput();
    // Reads the terminal to its end and waits for the exit; err is all the terminal showed.
    ToolOutcome finish();

private:
    FilePointer stdout_;
    int terminal_ = -1;
    pid_t pid_ = -1;
    std::string shown_;
};

// The tool running in the background with stdout and stderr going to plain files, for a run
// that only ends on a signal.
class BackgroundToolRun {
public:
    BackgroundToolRun(const std::vector<std::string>& arguments,
                      const std::filesystem::path& workingFolder);
    BackgroundToolRun(const BackgroundToolRun&) = delete;
    BackgroundToolRun& operator=(const BackgroundToolRun&) = delete;
    ~BackgroundToolRun(); // kills the tool if it still runs

    // What the tool has written to stdout so far.
    std::string out() const;
    // Waits until stdout holds lineCount lines and returns it. Gives up after a generous
    // timeout, so a hanging tool fails the test instead of stalling it.
    std::string waitForLines(std::size_t lineCount) const;
    void sendSignal(int signal);
    // Waits for the exit.
    ToolOutcome finish();

private:
    FilePointer stdout_;
    FilePointer stderr_;
    pid_t pid_ = -1;
};

} // namespace reelmend::test
