// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/file_io.h"
#include "engine/frame_copier.h"
#include "tests/support/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

TEST(FrameCopierTest, CopiesRangesToTheEndAndStopsShortOnlyAtEndOfInput) {
    TempDir dir;
    Bytes source(3 << 20);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<std::uint8_t>(i * 31 + i / 977);
    writeFile(dir / "in", source);

    for (const auto method : {FrameCopier::Method::kernel, FrameCopier::Method::buffered}) {
        SCOPED_TRACE(method == FrameCopier::Method::kernel ? "kernel" : "buffered");
        const FileDescriptor in(::open((dir / "in").c_str(), O_RDONLY | O_CLOEXEC));
        const FileDescriptor out(
            ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        ASSERT_TRUE(in.isOpen() && out.isOpen());
        FrameCopier copier(method);
        EXPECT_EQ(copier.copy(in.get(), 5, 10, out.get()), 10u);
        EXPECT_EQ(copier.copy(in.get(), 1000, (2 << 20) + 7, out.get()),
                  (2u << 20) + 7); // spans buffers
        EXPECT_EQ(copier.copy(in.get(), source.size() - 4, 100, out.get()), 4u);
        EXPECT_EQ(copier.copy(in.get(), source.size() + 10, 100, out.get()), 0u);

        Bytes expected(source.begin() + 5, source.begin() + 15);
        expected.insert(expected.end(), source.begin() + 1000,
                        source.begin() + 1000 + (2 << 20) + 7);
        expected.insert(expected.end(), source.end() - 4, source.end());
        EXPECT_EQ(readFile(dir / "out"), expected);
    }
}

} // namespace
} // namespace reelmend::test
