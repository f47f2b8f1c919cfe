// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_printer.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace reelmend {

void ResultPrinter::printResult(const std::string& line) {
    errno = 0;
    if (std::fputs(line.c_str(), out_) >= 0 && std::fputc('\n', out_) != EOF &&
        std::fflush(out_) == 0)
        return;
    const int error = errno;
    if (std::exchange(outWorks_, false))
        printNote(toolName_ + ": cannot write to standard output: " +
                  std::string(error ? std::strerror(error) : "write error") + "\n");
}

void ResultPrinter::printNote(const std::string& text) {
    if (text.empty()) return;
    std::fputs(text.c_str(), err_);
    std::fflush(err_);
}

} // namespace reelmend
