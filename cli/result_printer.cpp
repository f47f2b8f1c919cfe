// SPDX-License-Identifier: GPL-3.0-or-later
#include "result_printer.h"

#include "cli/translation.h"

#include <cerrno>
#include <system_error>
#include <utility>

namespace reelmend {

// Writes results to out and notes to err, flushing both at once. The first result that fails to be
// written clears outWorks_ for good and is reported through printNote; later results are still
// tried, but their failures stay silent.
void ResultPrinter::printResult(const std::string& line) {
    // Cleared so that an old error is not taken for the reason; if it is still 0 after a failure,
    // the plain "write error" is used.
    errno = 0;
    if (std::fputs(line.c_str(), out_) >= 0 && std::fputc('\n', out_) != EOF &&
        std::fflush(out_) == 0)
        return;
    const int error = errno;
    if (std::exchange(outWorks_, false)) {
        // TRANSLATORS: {reason} is the system's own words, such as "No space left on device".
        Text problem = tr("cannot write to standard output: {reason}");
        problem.arg("reason", error ? Text::systemError({error, std::generic_category()})
                                    : tr("write error"));
        printNote(toolName_ + ": " + problem.translated() + "\n");
    }
}

void ResultPrinter::printNote(const std::string& text) {
    if (text.empty()) return;
    std::fputs(text.c_str(), err_);
    std::fflush(err_);
}

} // namespace reelmend
