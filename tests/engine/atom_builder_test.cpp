// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/atom_builder.h"
#include "tests/support/bytes.h"

#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// Nests one atom in another and checks the finished bytes: each endAtom closes the innermost open
// atom, whose size counts its own header too, as the inner 22 = 8 + 4 + 2 + 8 shows.
TEST(AtomBuilderTest, NestedAtomsGetTheirSizesPatchedBigEndian) {
    AtomBuilder b;
    b.beginAtom("outr");
    b.beginFullAtom("innr", 2, 0x030405);
    b.appendU16(0x0102);
    b.appendU64(0x0A0B0C0D0E0F1011);
    b.endAtom();
    // With innr closed, these four bytes belong to outr alone.
    b.appendU32(0xDEADBEEF);
    b.endAtom();
    const Bytes expected = {0,    0,    0,    34,   'o',  'u',  't',  'r', // outer: 8 + 22 + 4
                            0,    0,    0,    22,   'i',  'n',  'n',  'r',  2,    3,
                            4,    5, // version, flags
                            1,    2,    0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, //
                            0xDE, 0xAD, 0xBE, 0xEF};
    EXPECT_EQ(b.bytes(), expected);
    EXPECT_EQ(b.openAtomCount(), 0u);
}

} // namespace
} // namespace reelmend::test
