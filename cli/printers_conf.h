// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/translation.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace reelmend {

// One printer of printers.conf:
//   [Workshop X1C]
//   host=192.168.1.42
//   access-code-file=~/.config/reelmend/workshop.code
//   output-dir=/srv/timelapses/workshop
//   delete-after=true
struct ConfiguredPrinter {
    std::string name;
    std::string host;
    std::optional<std::filesystem::path> accessCodeFile;
    std::optional<std::filesystem::path> outputFolder;
    bool deleteAfter = false;

    friend bool operator==(const ConfiguredPrinter&, const ConfiguredPrinter&) = default;
};

// Reads the INI text of printers.conf: "#" and ";" start comments, blanks around keys and
// values are dropped, a leading "~/" means home. Every section needs host=. Gives the printers
// or the first problem, naming its line.
std::variant<std::vector<ConfiguredPrinter>, Text> parsePrintersConf(std::string_view text,
                                                                     const std::filesystem::path& home);

} // namespace reelmend
