// SPDX-License-Identifier: GPL-3.0-or-later
#include "access_code.h"

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace reelmend {
namespace {

std::string trimmed(std::string text) {
    const auto end = text.find_first_of("\r\n");
    if (end != std::string::npos) text.erase(end);
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    text.erase(0, first);
    text.erase(text.find_last_not_of(" \t") + 1);
    return text;
}

std::variant<std::string, Text> readFromFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return tr("{file}: {error}")
            .arg("file", path.string())
            .arg("error", std::error_code(errno, std::generic_category()));
    struct stat status {};
    std::string text;
    if (::fstat(fd, &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        ::close(fd);
        return tr("{file} is open to other users; allow only its owner to use it (chmod 600 {file})")
            .arg("file", path.string());
    }
    char buffer[256];
    ssize_t got = 0;
    while (text.size() < 4096 && (got = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return trimmed(std::move(text));
}

std::string prompt(const std::string& printer) {
    std::cerr << tr("Access code for {printer}: ").arg("printer", printer).translated()
              << std::flush;
    termios saved{};
    const bool terminal = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::cerr << '\n';
    return trimmed(std::move(line));
}

} // namespace

std::variant<std::string, Text> readAccessCode(const AccessCodeSources& sources) {
    if (sources.file) {
        auto read = readFromFile(*sources.file);
        if (std::holds_alternative<Text>(read) || !std::get<std::string>(read).empty())
            return read;
        return noAccessCodeText();
    }
    if (sources.environment && !trimmed(*sources.environment).empty())
        return trimmed(*sources.environment);
    if (sources.mayPrompt) {
        std::string code = prompt(sources.promptFor);
        if (!code.empty()) return code;
    }
    return noAccessCodeText();
}

Text noAccessCodeText() {
    return tr("no access code: give --access-code-file FILE or set REELMEND_ACCESS_CODE; the "
              "printer shows its access code on its screen, in its network settings");
}

} // namespace reelmend
