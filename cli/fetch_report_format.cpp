// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch_report_format.h"

#include "cli/repair_command.h"
#include "cli/report_format.h"

#include <algorithm>
#include <utility>

namespace reelmend {

Text printerErrorText(PrinterError error) {
    switch (error) {
    case PrinterError::unreachable:
        return tr("The printer could not be reached.");
    case PrinterError::handshakeFailed:
        return tr("No secure connection could be made to the printer.");
    case PrinterError::keyChanged:
        return tr("The printer's key is not the one it had before.");
    case PrinterError::loginRefused:
        return tr("The printer did not accept the access code; check it on the printer's "
                  "screen, in its network settings.");
    case PrinterError::tooManyConnections:
        return tr("The printer refused another connection; close other programs using it.");
    case PrinterError::transferFailed:
        return tr("The transfer from the printer failed.");
    case PrinterError::cancelled:
        return tr("The fetch was cancelled.");
    }
    return Text::verbatim(std::string(message(error)));
}

Text fetchFailureText(const std::exception& error) {
    if (const auto* printer = dynamic_cast<const PrinterException*>(&error)) {
        const Text text = printerErrorText(printer->error());
        if (printer->detail().empty()) return text;
        // TRANSLATORS: A failure, then in parentheses what the network library said.
        return tr("{message} ({detail})")
            .arg("message", text)
            .arg("detail", Text::verbatim(printer->detail()));
    }
    return failureText(error);
}

// {"a":1,"b":2} from its members, each already "name":value.
std::string jsonObject(std::initializer_list<std::string> members) {
    std::string json = "{";
    for (const std::string& member : members) {
        if (json.size() > 1) json += ',';
        json += member;
    }
    json += '}';
    return json;
}

std::string jsonMember(std::string_view name, const std::string& value) {
    std::string member = jsonString(name);
    member += ':';
    member += value;
    return member;
}

const char* stateWord(TimelapseState state) {
    switch (state) {
    case TimelapseState::fresh:
        return "new";
    case TimelapseState::recording:
        return "recording";
    case TimelapseState::fetched:
        return "fetched";
    }
    return "new";
}

Text stateText(TimelapseState state) {
    switch (state) {
    // TRANSLATORS: The state of a timelapse on the card: not fetched yet.
    case TimelapseState::fresh:
        return tr("new");
    // TRANSLATORS: The state of a timelapse on the card: its print still runs.
    case TimelapseState::recording:
        return tr("recording");
    // TRANSLATORS: The state of a timelapse on the card: fetched by an earlier run.
    case TimelapseState::fetched:
        return tr("fetched");
    }
    return Text();
}

FetchProgressLine::FetchProgressLine(ResultPrinter& printer, std::string name)
    : printer_(printer)
    , name_(std::move(name)) {}

void FetchProgressLine::update(FetchPhase phase, double fraction) {
    const auto now = std::chrono::steady_clock::now();
    if (drawn_ > 0 && now - last_ < std::chrono::milliseconds(100) && fraction < 1.0) return;
    last_ = now;
    const int percent = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100);
    Text what = phase == FetchPhase::download
                    // TRANSLATORS: The progress line while a timelapse downloads.
                    ? tr("{file}  downloading  {percent}%")
                    // TRANSLATORS: The progress line while a fetched timelapse is repaired.
                    : tr("{file}  repairing  {percent}%");
    std::string line = std::move(what).arg("file", name_).arg("percent", percent).translated();
    const std::size_t width = line.size();
    if (width < drawn_) line.append(drawn_ - width, ' ');
    drawn_ = width;
    printer_.printNote(std::string(1, '\r').append(line));
}

void FetchProgressLine::clear() {
    if (drawn_ == 0) return;
    std::string blank(drawn_ + 2, ' ');
    blank.front() = '\r';
    blank.back() = '\r';
    printer_.printNote(blank);
    drawn_ = 0;
}

} // namespace reelmend
