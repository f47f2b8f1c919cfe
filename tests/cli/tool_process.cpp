#include "tool_process.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace reelmend::test {
namespace {

constexpr int kTerminalTimeoutMilliseconds = 20'000;

[[noreturn]] void throwErrno(const char* what) {
    throw std::system_error(errno, std::system_category(), what);
}

FilePointer makeTemporaryFile() {
    FilePointer file(std::tmpfile());
    if (!file) throwErrno("tmpfile");
    return file;
}

std::string contents(std::FILE* file) {
    std::string text;
    std::rewind(file);
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
        text.append(buffer.data(), n);
    return text;
}

// Starts the tool with the given descriptors as its stdout and stderr.
pid_t spawnTool(const std::vector<std::string>& arguments,
                const std::filesystem::path& workingFolder, int out, int err,
                std::optional<rlim_t> fileSizeLimit = std::nullopt) {
    std::vector<std::string> argv = {REELMEND_REPAIR_TOOL};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& argument : argv) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const std::string folder = workingFolder.string();
    const rlimit limit{fileSizeLimit.value_or(RLIM_INFINITY),
                       fileSizeLimit.value_or(RLIM_INFINITY)};

    const pid_t pid = ::fork();
    if (pid < 0) throwErrno("fork");
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        if (::chdir(folder.c_str()) != 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
            ::dup2(err, STDERR_FILENO) < 0 ||
            (fileSizeLimit && ::setrlimit(RLIMIT_FSIZE, &limit) != 0))
            ::_exit(127);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    return pid;
}

int waitForExit(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throwErrno("waitpid");
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

ToolOutcome runTool(const std::vector<std::string>& arguments,
                    const std::filesystem::path& workingFolder,
                    std::optional<rlim_t> fileSizeLimit) {
    const auto out = makeTemporaryFile();
    const auto err = makeTemporaryFile();
    const pid_t pid = spawnTool(arguments, workingFolder, ::fileno(out.get()), ::fileno(err.get()),
                                fileSizeLimit);
    ToolOutcome outcome;
    outcome.exitCode = waitForExit(pid);
    outcome.out = contents(out.get());
    outcome.err = contents(err.get());
    return outcome;
}

TerminalToolRun::TerminalToolRun(const std::vector<std::string>& arguments,
                                 const std::filesystem::path& workingFolder)
    : stdout_(makeTemporaryFile()) {
    terminal_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal_ < 0 || ::grantpt(terminal_) != 0 || ::unlockpt(terminal_) != 0)
        throwErrno("posix_openpt");
    const int side = ::open(::ptsname(terminal_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (side < 0) throwErrno("open pts");
    // Raw mode, so the test sees exactly the bytes the tool wrote.
    termios mode{};
    ::tcgetattr(side, &mode);
    ::cfmakeraw(&mode);
    ::tcsetattr(side, TCSANOW, &mode);
    pid_ = spawnTool(arguments, workingFolder, ::fileno(stdout_.get()), side);
    ::close(side);
}

TerminalToolRun::~TerminalToolRun() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (terminal_ >= 0) ::close(terminal_);
}

std::string TerminalToolRun::readTerminal() {
    pollfd ready{terminal_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, kTerminalTimeoutMilliseconds);
    if (polled < 0) throwErrno("poll");
    if (polled == 0) throw std::runtime_error("the tool printed nothing for 20 seconds");
    std::array<char, 4096> buffer{};
    const ssize_t n = ::read(terminal_, buffer.data(), buffer.size());
    // EIO: every descriptor of the terminal's other side is closed, so the tool has ended.
    if (n <= 0) return {};
    std::string text(buffer.data(), static_cast<std::size_t>(n));
    shown_ += text;
    return text;
}

void TerminalToolRun::sendSignal(int signal) {
    if (::kill(pid_, signal) != 0) throwErrno("kill");
}

ToolOutcome TerminalToolRun::finish() {
    while (!readTerminal().empty()) {
    }
    ToolOutcome outcome;
    outcome.exitCode = waitForExit(pid_);
    pid_ = -1;
    outcome.out = contents(stdout_.get());
    outcome.err = shown_;
    return outcome;
}

} // namespace reelmend::test
