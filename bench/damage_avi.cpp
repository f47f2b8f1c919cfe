// damage_avi FILE: removes the index of a healthy AVI and cuts its last frame in half, in place,
// the way a recording looks when the printer stops without closing the file.
#include "tests/support/avi_surgery.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: damage_avi FILE\n";
        return 2;
    }
    try {
        reelmend::test::stripIndex(argv[1]);
        reelmend::test::cutInLastFrame(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "damage_avi: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
