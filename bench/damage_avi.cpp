// SPDX-License-Identifier: GPL-3.0-or-later
// damage_avi FILE: removes the index of a healthy AVI and cuts its last frame in half, in place,
// the way a recording looks when the printer stops without closing the file.
// damage_avi --random-middle BYTES FILE: overwrites BYTES bytes in the middle of the movi list
// with pseudo-random bytes, like a stretch of an SD card gone bad.
#include "tests/support/avi_surgery.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const bool randomMiddle = argc == 4 && std::string(argv[1]) == "--random-middle";
    if (argc != 2 && !randomMiddle) {
        std::cerr << "usage: damage_avi FILE\n"
                     "       damage_avi --random-middle BYTES FILE\n";
        return 2;
    }
    try {
        if (randomMiddle) {
            reelmend::test::overwriteMiddleOfMovi(argv[3], std::stoull(argv[2]));
        } else {
            reelmend::test::stripIndex(argv[1]);
            reelmend::test::cutInLastFrame(argv[1]);
        }
    } catch (const std::exception& e) {
        std::cerr << "damage_avi: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
