// SPDX-License-Identifier: GPL-3.0-or-later
#include "no_replace_move.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace reelmend {
namespace {

// Numbered names tried before giving up.
constexpr int kNameAttempts = 10'000;

// A taken name sends the caller on to the next one, while failed ends the search with errno as the
// failing call left it.
enum class Placement { placed, taken, failed };

// The ifs run in order rather than as alternatives: a refused method lowers method and falls into
// the next one, so a single call can go from renameat2 down to renameat.
Placement placeAt(int folder, const char* from, const std::string& name, NoReplaceMethod& method) {
    if (method == NoReplaceMethod::renameNoReplace) {
        if (::renameat2(folder, from, folder, name.c_str(), RENAME_NOREPLACE) == 0)
            return Placement::placed;
        if (errno == EEXIST) return Placement::taken;
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return Placement::failed;
        method = NoReplaceMethod::linkThenUnlink; // this file system has no such rename
    }
    if (method == NoReplaceMethod::linkThenUnlink) {
        // linkat itself fails with EEXIST on an existing name, so no separate check is needed. The
        // file has both names until from is unlinked.
        if (::linkat(folder, from, folder, name.c_str(), 0) == 0) {
            ::unlinkat(folder, from, 0);
            return Placement::placed;
        }
        if (errno == EEXIST) return Placement::taken;
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return Placement::failed;
        method = NoReplaceMethod::checkThenRename; // nor hard links (FAT)
    }
    // The last resort leaves a moment between the check and the rename. A link at the name,
    // even one to nothing, counts as taken.
    struct stat info {};
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return Placement::taken;
    return ::renameat(folder, from, folder, name.c_str()) == 0 ? Placement::placed
                                                               : Placement::failed;
}

} // namespace

std::optional<std::string> moveToFreeName(int folder, const std::string& from, std::string name,
                                          NoReplaceMethod& method) {
    // Starting from "a.mov", the second attempt uses "a_2.mov" and the last one "a_10000.mov".
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        switch (placeAt(folder, from.c_str(), name, method)) {
        case Placement::placed:
            return name;
        case Placement::taken:
            name = nextNumberedName(name);
            continue;
        case Placement::failed:
            return std::nullopt;
        }
    }
    // Set here because a name found taken by fstatat leaves no EEXIST behind.
    errno = EEXIST;
    return std::nullopt;
}

std::string nextNumberedName(const std::string& name) {
    // Just the last dot counts: "a.tar.gz" gives "a.tar_2.gz". Without a dot the whole name is the
    // stem.
    const std::size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    std::string stem = name.substr(0, dot);
    unsigned long long next = 2;
    const std::size_t underscore = stem.rfind('_');
    if (underscore != std::string::npos && underscore + 1 < stem.size()) {
        const std::string_view digits = std::string_view(stem).substr(underscore + 1);
        unsigned long long n = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The digits must fill the whole suffix and start from 2, so "clip_2b" gives "clip_2b_2"
        // and "clip_1" gives "clip_1_2". The upper bound keeps n + 1 from wrapping to 0.
        if (error == std::errc{} && end == digits.data() + digits.size() && n >= 2 &&
            n < UINT64_MAX) {
            next = n + 1;
            // digits views stem's own characters, so stem is cut after the parsing is done.
            stem.resize(underscore);
        }
    }
    stem.append("_").append(std::to_string(next)).append(extension);
    return stem;
}

} // namespace reelmend
