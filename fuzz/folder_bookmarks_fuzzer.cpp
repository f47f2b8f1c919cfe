// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the folder-bookmarks decoder, as a damaged settings file would. What
// it reads must store and read back the same; a crash or a sanitizer report is a finding.
#include "access/folder_bookmarks_codec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray stored =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QMap<QString, QByteArray> read = reelmend::decodeFolderBookmarks(stored);
    if (reelmend::decodeFolderBookmarks(reelmend::encodeFolderBookmarks(read)) != read)
        std::abort();
    return 0;
}
