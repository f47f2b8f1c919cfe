// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/result_printer.h"
#include "cli/translation.h"
#include "printer/card_listing.h"
#include "printer/printer_error.h"
#include "printer/timelapse_fetch.h"

#include <chrono>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

namespace reelmend {

// What reelmend-fetch says, in the user's language (the JSON stays English).

// The message of a failure talking to a printer.
Text printerErrorText(PrinterError error);
// Any failure of a fetch: a printer's, with what the network library said in parentheses, or
// the repair's and the system's as reelmend-repair says them.
Text fetchFailureText(const std::exception& error);

// "new", "recording", "fetched": the states in --list and the JSON.
const char* stateWord(TimelapseState state);
Text stateText(TimelapseState state);

// {"a":1,"b":2} from its members, each already "name":value.
std::string jsonObject(std::initializer_list<std::string> members);
// "name":value, the value already JSON.
std::string jsonMember(std::string_view name, const std::string& value);

// One line on the terminal that rewrites itself while a timelapse is fetched:
// "video.avi  downloading  42%", then "…  repairing  …"; redrawn at most every 100 ms.
class FetchProgressLine {
public:
    FetchProgressLine(ResultPrinter& printer, std::string name);
    ~FetchProgressLine() { clear(); }
    FetchProgressLine(const FetchProgressLine&) = delete;
    FetchProgressLine& operator=(const FetchProgressLine&) = delete;

    void update(FetchPhase phase, double fraction);
    // Blanks the line and returns the cursor; nothing when nothing is drawn.
    void clear();

private:
    ResultPrinter& printer_;
    std::string name_;
    std::chrono::steady_clock::time_point last_;
    std::size_t drawn_ = 0;
};

} // namespace reelmend
