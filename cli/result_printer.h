// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace reelmend {

// Where both tools print: one result line per file on out, and on err whatever only a person
// reads (the progress bar, failures, the summary). A result that cannot be written to out (a
// full disk, a closed pipe) is said once on err, and makes the exit status 1.
class ResultPrinter {
public:
    ResultPrinter(std::string_view toolName, std::FILE* out, std::FILE* err)
        : toolName_(toolName)
        , out_(out)
        , err_(err) {}

    // Writes line and a newline on out, flushed.
    void printResult(const std::string& line);
    // Writes text as it is on err, flushed; nothing for "".
    void printNote(const std::string& text);
    // False once a result could not be written to out.
    bool outputWorks() const noexcept { return outWorks_; }

private:
    std::string toolName_;
    std::FILE* out_;
    std::FILE* err_;
    bool outWorks_ = true;
};

} // namespace reelmend
