// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_name.h"

#include "engine/output_name.h"

#include <sys/stat.h>

namespace reelmend {
namespace {

// lstat looks at a link itself, where stat would follow it and report a dangling one as missing.
// Any failure of the call counts as nothing there.
bool somethingExistsAt(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

std::string shareNameFor(const std::filesystem::path& inputURL, unsigned long long number) {
    const std::optional<MovieNameParts> movie = movieNameParts(inputURL.filename().string());
    // stem() drops the last extension only, so "a.b.avi" gives "a.b".
    std::string name = movie ? movie->aviStem : inputURL.stem().string();
    if (number < 2) return name.append("_share.mp4");
    return name.append("_share_").append(std::to_string(number)).append(".mp4");
}

std::filesystem::path freeShareURL(const std::filesystem::path& inputURL,
                                   const std::optional<std::filesystem::path>& outputFolder) {
    const std::filesystem::path folder = outputFolder ? *outputFolder : inputURL.parent_path();
    std::filesystem::path candidate = folder / shareNameFor(inputURL);
    // Counting starts at 2 because the candidate above was number 1. Nothing is reserved: the name
    // was free only when it was looked up.
    for (unsigned long long n = 2; somethingExistsAt(candidate); ++n)
        candidate = folder / shareNameFor(inputURL, n);
    return candidate;
}

} // namespace reelmend
