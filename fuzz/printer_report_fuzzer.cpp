// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the printer report reader, as anything on the printer's network could
// send. A message must fold in without throwing or crashing; one it refuses must change nothing,
// and a fold must never leave a percent outside 0 to 100 or a negative start time.
#include "printer/printer_report.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view payload(reinterpret_cast<const char*>(data), size);
    reelmend::PrinterReport report;
    report.state = reelmend::PrintState::running;
    report.jobName = "earlier";
    report.percent = 7;
    const reelmend::PrinterReport before = report;
    if (!reelmend::applyReportMessage(report, payload)) {
        if (report != before) std::abort();
        return 0;
    }
    if (report.percent && (*report.percent < 0 || *report.percent > 100)) std::abort();
    if (report.jobStarted && *report.jobStarted < 0) std::abort();
    // Folding the same message again changes nothing more.
    const reelmend::PrinterReport once = report;
    if (!reelmend::applyReportMessage(report, payload) || report != once) std::abort();
    return 0;
}
