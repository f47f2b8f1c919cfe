// SPDX-License-Identifier: GPL-3.0-or-later
#include "tool_process.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <locale.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <string_view>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace reelmend::test {
namespace {

// Starts the built tool as a child process and collects its exit status and output. All ways of
// running it go through spawnTool, which prepares arguments and environment, forks and execs, and
// through waitForExit, which reaps the child. Output goes to temporary files, read back by the
// test, or to a pseudo-terminal that the test must keep reading. The finish() methods set pid_ to
// -1 after reaping, so that the destructors kill only a child that is still theirs. This limit
// bounds the waits for output and for process state, but not waitForExit.
constexpr int kTerminalTimeoutMilliseconds = 20'000;

// Reads errno when called, so a failing call in between would change the reported cause.
[[noreturn]] void throwErrno(const char* what) {
    throw std::system_error(errno, std::system_category(), what);
}

FilePointer makeTemporaryFile() {
    FilePointer file(std::tmpfile());
    if (!file) throwErrno("tmpfile");
    return file;
}

// The child writes through the same open file and so moves the shared offset; without the rewind,
// reading would start at the end of its output. Rewinding under a running tool would make it
// overwrite its own text, so call this only once it has ended.
std::string contents(std::FILE* file) {
    std::string text;
    std::rewind(file);
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
        text.append(buffer.data(), n);
    return text;
}

// The test's environment without its locale variables, with those of language instead.
std::vector<std::string> environmentFor(const ToolLanguage& language) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        const std::string_view name = entry.substr(0, entry.find('='));
        // An inherited LC_ALL would override the LANG set below, and LANGUAGE would override it
        // for messages. REELMEND_LOCALE_DIR is dropped so that it does not appear twice.
        if (name != "LANG" && name != "LANGUAGE" && !name.starts_with("LC_") &&
            name != "REELMEND_LOCALE_DIR")
            environment.emplace_back(entry);
    }
    environment.push_back("LANG=" + language.lang);
    if (!language.language.empty()) environment.push_back("LANGUAGE=" + language.language);
    environment.push_back("REELMEND_LOCALE_DIR=" REELMEND_BUILD_LOCALE_DIR);
    return environment;
}

// The pointers lead into the strings, so these must outlive the result and stay unchanged. The
// null at the end is what execve needs to find the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the tool with the given descriptors as its stdout and stderr.
pid_t spawnTool(const std::vector<std::string>& arguments,
                const std::filesystem::path& workingFolder, int out, int err,
                const ToolLanguage& language, std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    std::vector<std::string> argv = {REELMEND_TOOL};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::vector<char*> pointers = pointersTo(argv);
    std::vector<std::string> environment = environmentFor(language);
    const std::vector<char*> environmentPointers = pointersTo(environment);
    const std::string folder = workingFolder.string();
    // Soft and hard limit are equal, so the tool cannot simply raise its own limit again. The
    // infinite value is never applied, as the child calls setrlimit only when a limit was given.
    const rlimit limit{fileSizeLimit.value_or(RLIM_INFINITY),
                       fileSizeLimit.value_or(RLIM_INFINITY)};

    // Everything that allocates is done by now: after fork another thread's lock on the heap could
    // stay held in the child forever.
    const pid_t pid = ::fork();
    if (pid < 0) throwErrno("fork");
    // dup2 clears close-on-exec on the copies, so descriptors 1 and 2 survive execve while
    // originals opened with that flag close. _exit skips the exit handlers and stdio buffers
    // inherited from the test, and a failed start shows up as status 127.
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        if (::chdir(folder.c_str()) != 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
            ::dup2(err, STDERR_FILENO) < 0 ||
            (fileSizeLimit && ::setrlimit(RLIMIT_FSIZE, &limit) != 0))
            ::_exit(127);
        ::execve(pointers[0], pointers.data(), environmentPointers.data());
        ::_exit(127);
    }
    return pid;
}

void waitForExit(pid_t pid, ToolOutcome& outcome) {
    int status = 0;
    // A signal to the test can interrupt the wait without the child having ended, so EINTR just
    // waits again.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throwErrno("waitpid");
    outcome.killed = WIFSIGNALED(status);
    // A tool ended by SIGKILL (9) gives 137.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string readText(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "re");
    // A file that cannot be opened reads as empty, as when the process is already gone.
    if (!file) return {};
    const FilePointer closer(file);
    return contents(file);
}

// Polls until done() holds; a tool that never gets there fails the test instead of stalling it.
template <typename Done> void pollUntil(Done&& done, const char* what) {
    // Checks once before the first sleep, then every 5 milliseconds. Only the sleeps count towards
    // the limit, not the time done() takes.
    for (int waited = 0; !done(); waited += 5) {
        if (waited > kTerminalTimeoutMilliseconds) throw std::runtime_error(what);
        ::usleep(5000);
    }
}

// The bit of a signal in a mask line of /proc/PID/status ("SigPnd:\t0000000000000100").
bool maskHas(const std::string& status, const std::string& field, int signal) {
    const std::size_t at = status.find(field + ":");
    if (at == std::string::npos) return false;
    // Starts behind the colon; strtoull skips the tab and stops at the line's end.
    const unsigned long long mask =
        std::strtoull(status.c_str() + at + field.size() + 1, nullptr, 16);
    // Signal 1 is bit 0, so a mask of 0x4000 (bit 14) means signal 15, SIGTERM.
    return (mask >> (signal - 1) & 1) != 0;
}

} // namespace

bool localeInstalled(const std::string& name) {
    // Only creates a locale object to see whether that works; the locale of the test stays as it
    // is.
    const locale_t locale = ::newlocale(LC_ALL_MASK, name.c_str(), nullptr);
    if (locale) ::freelocale(locale);
    return locale != nullptr;
}

ToolOutcome runTool(const std::vector<std::string>& arguments,
                    const std::filesystem::path& workingFolder, std::optional<rlim_t> fileSizeLimit,
                    const std::filesystem::path& stdoutPath, const ToolLanguage& language) {
    auto out = makeTemporaryFile();
    if (!stdoutPath.empty()) {
        // Replaces the temporary file, which is closed and thereby deleted.
        out.reset(std::fopen(stdoutPath.c_str(), "we"));
        if (!out) throwErrno("fopen");
    }
    const auto err = makeTemporaryFile();
    const pid_t pid = spawnTool(arguments, workingFolder, ::fileno(out.get()), ::fileno(err.get()),
                                language, fileSizeLimit);
    ToolOutcome outcome;
    // The output is read only after the exit. Files, unlike a pipe, cannot fill up and block the
    // tool meanwhile.
    waitForExit(pid, outcome);
    // The file at stdoutPath was opened for writing only, so an empty file takes its place for the
    // read below.
    if (!stdoutPath.empty()) out = makeTemporaryFile();
    outcome.out = contents(out.get());
    outcome.err = contents(err.get());
    return outcome;
}

TerminalToolRun::TerminalToolRun(const std::vector<std::string>& arguments,
                                 const std::filesystem::path& workingFolder, bool holdOutput,
                                 const ToolLanguage& language)
    : stdout_(makeTemporaryFile()) {
    // O_NOCTTY keeps the terminal from becoming the test's controlling one, and O_CLOEXEC keeps
    // this side out of the tool.
    terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0 || ::grantpt(terminal_) != 0 || ::unlockpt(terminal_) != 0)
        throwErrno("posix_openpt");
    // The test's own descriptor of the tool's side. It is closed after the start, as the terminal
    // would otherwise never report its end to readTerminal.
    const int side = ::open(::ptsname(terminal_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (side < 0) throwErrno("open pts");
    // Raw mode, so the test sees exactly the bytes the tool wrote.
    termios mode{};
    ::tcgetattr(side, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(side, TCSANOW, &mode);
    // Before the start, or the tool's first write could slip through.
    if (holdOutput && ::tcflow(side, TCOOFF) != 0) throwErrno("tcflow");
    pid_ = spawnTool(arguments, workingFolder, ::fileno(stdout_.get()), side, language);
    ::close(side);
}

TerminalToolRun::~TerminalToolRun() {
    // The check matters: kill with -1 would signal every process the test is allowed to reach.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (terminal_ >= 0) ::close(terminal_);
}

std::string TerminalToolRun::readTerminal() {
    pollfd ready{terminal_, POLLIN, 0};
    // The limit holds for each call, not for the whole run. A closed terminal also wakes poll, and
    // the read below then finds the end.
    const int polled = ::poll(&ready, 1, kTerminalTimeoutMilliseconds);
    if (polled < 0) throwErrno("poll");
    if (polled == 0) throw std::runtime_error("the tool printed nothing for 20 seconds");
    std::array<char, 4096> buffer{};
    const ssize_t n = ::read(terminal_, buffer.data(), buffer.size());
    // EIO: every descriptor of the terminal's other side is closed, so the tool has ended.
    if (n <= 0) return {};
    std::string text(buffer.data(), static_cast<std::size_t>(n));
    // Kept here too, so that finish() can return what earlier calls have already taken from the
    // terminal.
    shown_ += text;
    return text;
}

void TerminalToolRun::sendSignal(int signal) {
    if (::kill(pid_, signal) != 0) throwErrno("kill");
}

void TerminalToolRun::waitUntilDelivered(int signal) {
    const std::string status = "/proc/" + std::to_string(pid_) + "/status";
    // SigPnd holds the signals pending for the thread, ShdPnd those for the whole process, where
    // kill puts them. Both are looked up in one reading of the file.
    pollUntil(
        [&] {
            const std::string text = readText(status);
            return !maskHas(text, "SigPnd", signal) && !maskHas(text, "ShdPnd", signal);
        },
        "the signal stayed pending for 20 seconds");
}

void TerminalToolRun::waitUntilBlockedWriting() {
    // Blocked in write(2) on its stderr: /proc/PID/syscall starts with the call's number and
    // the descriptor.
    const std::string syscall = "/proc/" + std::to_string(pid_) + "/syscall";
    // On x86-64, where write is call 1, the line starts with "1 0x2 ". The space at the end keeps
    // descriptors such as 0x20 from matching.
    pollUntil([&] { return readText(syscall).starts_with(std::to_string(SYS_write) + " 0x2 "); },
              "the tool did not write to its terminal for 20 seconds");
}

void TerminalToolRun::resumeOutput() {
    // Opened anew because the constructor closed its descriptor, and closed again at once so that
    // the end of the tool stays visible.
    const int side = ::open(::ptsname(terminal_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (side < 0) throwErrno("open pts");
    const int resumed = ::tcflow(side, TCOON);
    ::close(side);
    if (resumed != 0) throwErrno("tcflow");
}

ToolOutcome TerminalToolRun::finish() {
    // Drains the terminal before waiting, since a tool blocked on a full terminal would never
    // exit.
    while (!readTerminal().empty()) {
    }
    ToolOutcome outcome;
    waitForExit(pid_, outcome);
    pid_ = -1;
    outcome.out = contents(stdout_.get());
    outcome.err = shown_;
    return outcome;
}

BackgroundToolRun::BackgroundToolRun(const std::vector<std::string>& arguments,
                                     const std::filesystem::path& workingFolder)
    : stdout_(makeTemporaryFile())
    , stderr_(makeTemporaryFile()) {
    pid_ = spawnTool(arguments, workingFolder, ::fileno(stdout_.get()), ::fileno(stderr_.get()),
                     ToolLanguage{});
}

BackgroundToolRun::~BackgroundToolRun() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::string BackgroundToolRun::out() const {
    // pread leaves the file offset alone: the tool shares it and writes at it.
    std::string text;
    std::array<char, 4096> buffer{};
    ssize_t n = 0;
    // Each read continues at the length collected so far, so every call returns the output from
    // its very start.
    while ((n = ::pread(::fileno(stdout_.get()), buffer.data(), buffer.size(),
                        static_cast<off_t>(text.size()))) > 0)
        text.append(buffer.data(), static_cast<std::size_t>(n));
    return text;
}

std::string BackgroundToolRun::waitForLines(std::size_t lineCount) const {
    std::string text;
    pollUntil(
        [&] {
            // Rereads everything each time and counts line ends, so an unfinished last line does
            // not count. The result may hold more lines than asked for.
            text = out();
            return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >=
                   lineCount;
        },
        "the tool printed too few lines for 20 seconds");
    return text;
}

void BackgroundToolRun::sendSignal(int signal) {
    if (::kill(pid_, signal) != 0) throwErrno("kill");
}

ToolOutcome BackgroundToolRun::finish() {
    ToolOutcome outcome;
    // Waits without a time limit, so a tool that ends only on a signal must have been sent one
    // before.
    waitForExit(pid_, outcome);
    pid_ = -1;
    outcome.out = out();
    outcome.err = contents(stderr_.get());
    return outcome;
}

} // namespace reelmend::test
