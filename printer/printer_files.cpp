// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/printer_files.h"

#include <cstdlib>

namespace reelmend {
namespace {

// An XDG base directory: the variable's value when it is an absolute path, as the standard asks,
// else the fallback under the home folder.
std::filesystem::path baseFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return value;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && home[0] ? home : "/") / underHome;
}

} // namespace

std::filesystem::path knownPrintersFile() {
    return baseFolder("XDG_CONFIG_HOME", ".config") / "reelmend" / "known-printers";
}

std::filesystem::path printersConfFile() {
    return baseFolder("XDG_CONFIG_HOME", ".config") / "reelmend" / "printers.conf";
}

std::filesystem::path fetchRecordFolder() {
    return baseFolder("XDG_STATE_HOME", ".local/state") / "reelmend" / "fetched";
}

} // namespace reelmend
