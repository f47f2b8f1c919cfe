// SPDX-License-Identifier: GPL-3.0-or-later
#include "output_name.h"

#include <cctype>
#include <charconv>
#include <sys/stat.h>
#include <system_error>

namespace reelmend {
namespace {

// Spells the movie names that belong to an AVI, recognises them again and looks for them on disk.
// movieNameFor is the one place that builds a name; the recognisers compare with its result or
// with the two constants it uses, and the folder searches join its names to a folder. The
// recognisers work on text alone, while freeMovieURL and earlierMovie ask the disk. Neither search
// reserves anything, so a name found free can be taken before the movie reaches it.
constexpr std::string_view kPlainSuffix = "_fixed.mov";
constexpr std::string_view kNumberedInfix = "_fixed_";

bool somethingExistsAt(const std::filesystem::path& path) {
    struct stat info {};
    // lstat looks at a link itself, where stat would report the name of a dangling link as free.
    return ::lstat(path.c_str(), &info) == 0;
}

bool isMovExtension(std::string_view extension) {
    const auto lower = [](char c) {
        // tolower is undefined for negative values, which the bytes of a non-ASCII name have where
        // char is signed.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    return extension.size() == 3 && lower(extension[0]) == 'm' && lower(extension[1]) == 'o' &&
           lower(extension[2]) == 'v';
}

} // namespace

std::string movieNameFor(std::string_view aviStem, unsigned long long number) {
    std::string name(aviStem);
    // 0 and 1 both give the plain name, so numbering starts at "_fixed_2".
    if (number < 2) return name.append(kPlainSuffix);
    return name.append(kNumberedInfix).append(std::to_string(number)).append(".mov");
}

MovieNameKind movieNameKind(std::string_view fileName, std::string_view aviStem) {
    if (fileName == movieNameFor(aviStem)) return MovieNameKind::plain;

    const std::string prefix = std::string(aviStem).append(kNumberedInfix);
    const std::size_t dot = fileName.rfind('.');
    // The last dot may belong to the stem: with stem "a.b", "a.b_fixed_2" has it at 1, inside the
    // 10 characters of the prefix. Past this test the length dot - prefix.size() cannot wrap.
    if (dot == std::string_view::npos || !fileName.starts_with(prefix) || dot < prefix.size() ||
        !isMovExtension(fileName.substr(dot + 1)))
        return MovieNameKind::none;

    std::string_view number = fileName.substr(prefix.size(), dot - prefix.size());
    // from_chars takes a minus sign but not a plus sign.
    const bool plus = number.starts_with('+');
    if (plus) number.remove_prefix(1);
    // Once its plus is gone, "+-5" would parse as -5, so it is refused here; the empty test also
    // keeps front() off an empty view.
    if (number.empty() || (plus && number.front() == '-')) return MovieNameKind::none;
    long long value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Both tests are needed: "12x" parses without an error but stops at the x, and a number too
    // large for long long is consumed whole but sets the error. The value itself is dropped.
    if (error != std::errc{} || end != number.data() + number.size()) return MovieNameKind::none;
    return MovieNameKind::numbered;
}

std::optional<MovieNameParts> movieNameParts(std::string_view fileName) {
    if (fileName.ends_with(kPlainSuffix))
        return MovieNameParts{
            std::string(fileName.substr(0, fileName.size() - kPlainSuffix.size())),
            MovieNameKind::plain};
    // A number holds no infix, so only the last one can start a numbered name's tail.
    const std::size_t infix = fileName.rfind(kNumberedInfix);
    if (infix == std::string_view::npos) return std::nullopt;
    const std::string_view stem = fileName.substr(0, infix);
    // "a_fixed_3_fixed_4.mov" is split into stem "a_fixed_3" and number 4, then checked by the
    // same rule as a name with a known stem.
    if (movieNameKind(fileName, stem) != MovieNameKind::numbered) return std::nullopt;
    return MovieNameParts{std::string(stem), MovieNameKind::numbered};
}

std::filesystem::path freeMovieURL(const std::filesystem::path& inputURL,
                                   const std::optional<std::filesystem::path>& outputFolder) {
    const std::filesystem::path folder = outputFolder ? *outputFolder : inputURL.parent_path();
    const std::string stem = inputURL.stem().string();
    std::filesystem::path candidate = folder / movieNameFor(stem);
    // With "clip_fixed.mov" and "clip_fixed_2.mov" present this stops at "clip_fixed_3.mov"; a gap
    // in the numbers is filled first.
    for (unsigned long long n = 2; somethingExistsAt(candidate); ++n)
        candidate = folder / movieNameFor(stem, n);
    return candidate;
}

} // namespace reelmend

namespace reelmend {
namespace {

// The earlier movie of aviStem in one folder: its plain name, or else the numbered one last
// written.
std::optional<std::filesystem::path> earlierMovieIn(const std::filesystem::path& folder,
                                                    const std::string& aviStem) {
    const std::filesystem::path plain = folder / movieNameFor(aviStem);
    if (somethingExistsAt(plain)) return plain;
    std::optional<std::filesystem::path> newest;
    std::filesystem::file_time_type newestTime = std::filesystem::file_time_type::min();
    std::error_code error;
    // A bare file name has an empty parent path, which cannot be listed, hence ".". A folder that
    // cannot be opened sets error and yields nothing instead of throwing.
    std::filesystem::directory_iterator entries(folder.empty() ? "." : folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (movieNameKind(name, aviStem) != MovieNameKind::numbered) continue;
        std::error_code unknown;
        const auto written = entries->symlink_status(unknown).type() ==
                                     std::filesystem::file_type::not_found
                                 ? std::filesystem::file_time_type::min()
                                 : std::filesystem::last_write_time(entries->path(), unknown);
        // The first match is kept even when its time is unknown, so it is still found if it is
        // alone. Later ones need a known, strictly later time.
        if (!newest || (!unknown && written > newestTime)) {
            // Built from folder rather than the entry's path, which would begin with "./" when
            // folder is empty.
            newest = folder / name;
            newestTime = unknown ? std::filesystem::file_time_type::min() : written;
        }
    }
    return newest;
}

} // namespace

std::optional<std::filesystem::path>
earlierMovie(const std::filesystem::path& inputURL,
             const std::optional<std::filesystem::path>& outputFolder) {
    const std::string stem = inputURL.stem().string();
    // A numbered movie in the output folder wins over a plain one beside the AVI.
    if (outputFolder)
        if (auto found = earlierMovieIn(*outputFolder, stem)) return found;
    return earlierMovieIn(inputURL.parent_path(), stem);
}

} // namespace reelmend
