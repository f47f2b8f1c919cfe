// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a few small, varied AVIs into the folder given, as starting points for the fuzzer.
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <iostream>

using namespace reelmend::test;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_avi_seed_corpus FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const Bytes a = tinyJPEG(40, 64, 48, 1), b = tinyJPEG(61, 64, 48, 2);

    writeFile(folder / "healthy.avi", makeAVI({.frames = {a, b}}));
    RiffBuilder rec;
    rec.list("rec ", RiffBuilder().chunk("00dc", a).chunk("01wb", b))
        .chunk("ix00", a)
        .chunk("JUNK", b);
    RiffBuilder nested;
    nested.list("hdrl", aviHeaderList({})).list("movi", rec).chunk("idx1", a);
    writeFile(folder / "nested.avi", riffFile(nested));
    RiffBuilder unfinished;
    unfinished.chunk("avih", mainHeader(40000, 0, 0))
        .list("movi", RiffBuilder().chunk("00dc", tinyJPEG(30, 320, 240)), "LIST", 0u);
    writeFile(folder / "unfinished.avi", riffFile(unfinished));
    Bytes cut = makeAVI({.frames = {a, b, a}});
    cut.resize(cut.size() - 30);
    writeFile(folder / "cut.avi", cut);

    // Damage the parser has to find its way past: a frame padded with zeros, a frame size
    // overwritten, bytes that are no chunk header, a damaged header inside a "rec " list.
    Bytes padded = b;
    padded.insert(padded.end(), 3, 0);
    RiffBuilder damaged;
    damaged.chunk("00dc", a)
        .chunk("00dc", padded)
        .chunk("00dc", b, 0xFFFFFFF0u)
        .raw(Bytes(40, 0))
        .chunk("01dc", a)
        .list("rec ", RiffBuilder().chunk("00dc", b, 0x7FFFFFFFu))
        .list("rec ", RiffBuilder().chunk("00dc", a));
    RiffBuilder body;
    body.list("hdrl", aviHeaderList({})).list("movi", damaged);
    writeFile(folder / "damaged.avi", riffFile(body));
    return 0;
}
