// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace reelmend {

// Where the printers' files live, shared by reelmend-fetch and the application, after the XDG
// base directories ($XDG_CONFIG_HOME, else ~/.config; $XDG_STATE_HOME, else ~/.local/state).

// The printers whose keys the user trusts.
std::filesystem::path knownPrintersFile();
// The printers reelmend-fetch --watch watches when it is given none.
std::filesystem::path printersConfFile();
// One fetch record per printer.
std::filesystem::path fetchRecordFolder();

} // namespace reelmend
