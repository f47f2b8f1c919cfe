// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine_types.h"
#include "partial_movie_file.h"

#include <filesystem>
#include <string_view>

namespace reelmend {

// Copies the frames of an AVI, byte for byte, into a new QuickTime movie with a full sample
// table. The movie is written as "<output>.partial" and moved to the output name only once it
// is complete and flushed; no failure leaves either file behind. The move never replaces a file:
// when something took the output name meanwhile, the next free numbered name is used.
class QuickTimeMJPEGWriter {
public:
    // Returns the path the movie really has. Throws VideoRepairException (truncatedFile also
    // when a copied frame no longer starts and ends like a JPEG, as when the AVI changed since
    // it was parsed), or std::system_error for a failing read, write or flush. A title, when
    // given, is kept in the movie for players to show (longer ones are cut to the limit).
    std::filesystem::path write(const std::filesystem::path& inputURL,
                                const std::filesystem::path& outputURL, const AVIVideoInfo& info,
                                const ProgressCallback& progress = {},
                                const CancellationTest& isCancelled = {},
                                std::string_view title = {}) const;

    // How the finished movie is moved to its name; tests choose the fallbacks.
    PartialMovieFile::MoveMethod moveMethod = PartialMovieFile::MoveMethod::renameNoReplace;
};

} // namespace reelmend
