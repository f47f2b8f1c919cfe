// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace reelmend {

// The name of the movie made from an AVI whose name without its last extension is aviStem:
// "STEM_fixed.mov" for number 1, "STEM_fixed_N.mov" for a number N from 2 up.
std::string movieNameFor(std::string_view aviStem, unsigned long long number = 1);

// The inverse of movieNameFor: which of its names fileName is. Numbered names accept any whole
// number a signed 64-bit parser takes ("_fixed_2", "_fixed_+10", "_fixed_-007") and "mov" in
// any letter case, since the user may have renamed them; the plain name is matched exactly.
enum class MovieNameKind { none, plain, numbered };
MovieNameKind movieNameKind(std::string_view fileName, std::string_view aviStem);

// Which AVI base name fileName is a movie name of, and which of its names it is; nothing for a
// name movieNameFor never gives. Lets a folder's listing be read once for all its AVIs.
struct MovieNameParts {
    std::string aviStem;
    MovieNameKind kind = MovieNameKind::none;
};
std::optional<MovieNameParts> movieNameParts(std::string_view fileName);

// The first of the AVI's movie names with nothing at it (a file, a folder or a dangling link)
// in outputFolder, or in the AVI's own folder without one.
std::filesystem::path
freeMovieURL(const std::filesystem::path& inputURL,
             const std::optional<std::filesystem::path>& outputFolder = std::nullopt);

// An earlier repair of the AVI, as the application finds one: "STEM_fixed.mov" first, otherwise
// the "STEM_fixed_N.mov" written last, in outputFolder and then beside the AVI. Nothing when
// neither folder holds one.
std::optional<std::filesystem::path>
earlierMovie(const std::filesystem::path& inputURL,
             const std::optional<std::filesystem::path>& outputFolder = std::nullopt);

} // namespace reelmend
