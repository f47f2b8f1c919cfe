// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace reelmend {

// How a finished file takes its name without replacing what is there, from the safest way
// down. Where a file system refuses one, the next is used.
enum class NoReplaceMethod { renameNoReplace, linkThenUnlink, checkThenRename };

// Moves the file from to name, both inside folder (an open directory), never replacing
// anything: when name is taken, the next free numbered name is used ("print_fixed_2.mov" after
// "print_fixed.mov"). method is the way to begin with; it is lowered for good where the file
// system refuses it, so the caller can keep it for its next move. Returns the name taken, or
// nothing with errno set when the move failed (EEXIST once too many names were taken).
std::optional<std::string> moveToFreeName(int folder, const std::string& from, std::string name,
                                          NoReplaceMethod& method);

// The name after name among the numbered ones: "print_fixed.mov" gives "print_fixed_2.mov",
// "print_fixed_2.mov" gives "print_fixed_3.mov", "clip.mov" gives "clip_2.mov".
std::string nextNumberedName(const std::string& name);

} // namespace reelmend
