// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/fetch_command.h"

#include <vector>

namespace reelmend {

// Keeps running until interrupted, each printer on a thread of its own: it follows the
// printer's reports and fetches a print's timelapse when the print ends (and everything new
// when it first connects); without reports it looks at the card every minute. A printer that
// goes away is tried again after 1 s, doubling to 5 minutes. Fetches run one at a time.
// Returns the exit status: 130 once interrupted, 1 when every printer had to be given up (an
// untrusted or changed key, a refused access code).
int runPrinterWatch(const std::vector<PrinterTarget>& printers, const FetchCommandLine& options,
                    const FetchCommandContext& context);

} // namespace reelmend
