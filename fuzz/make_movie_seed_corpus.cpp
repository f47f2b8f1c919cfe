// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a few movies made by the engine's own writer into the folder given, as starting points
// for the sample-table fuzzer. Movies made by other tools are added beside them by the script
// that runs the fuzzers.
#include "engine/avi_parser.h"
#include "engine/quicktime_mjpeg_writer.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <iostream>

using namespace reelmend;
using namespace reelmend::test;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_movie_seed_corpus FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const TempDir scratch;
    const std::vector<std::vector<Bytes>> movies = {
        {tinyJPEG(40, 64, 48, 1)},
        {tinyJPEG(40, 64, 48, 1), tinyJPEG(61, 64, 48, 2), tinyJPEG(33, 64, 48, 3)},
        std::vector<Bytes>(40, tinyJPEG(30, 320, 240, 4)),
    };
    for (std::size_t i = 0; i < movies.size(); ++i) {
        const std::filesystem::path avi = scratch / "in.avi";
        writeFile(avi, makeAVI({.frames = movies[i]}));
        QuickTimeMJPEGWriter().write(avi, folder / ("writer_" + std::to_string(i) + ".mov"),
                                     AVIParser().parse(avi));
    }
    return 0;
}
