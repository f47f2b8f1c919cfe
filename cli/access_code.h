// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/translation.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace reelmend {

// Where reelmend-fetch finds the printers' access code, in this order: a file (its first line),
// the environment variable REELMEND_ACCESS_CODE, or a prompt without echo when standard input
// and standard error are a terminal. Never an argument, which other users can read.
struct AccessCodeSources {
    std::optional<std::filesystem::path> file;
    std::optional<std::string> environment;
    bool mayPrompt = false;
    std::string promptFor; // the printer named in the prompt
};

// The code, or why there is none: a file that group or others may read is refused, as ssh
// refuses such keys; an empty code counts as none.
std::variant<std::string, Text> readAccessCode(const AccessCodeSources& sources);

// "No access code: …", saying where the printer shows it.
Text noAccessCodeText();

} // namespace reelmend
