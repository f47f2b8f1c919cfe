// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the update manifest decoder, as the maker's web host (or anyone
// between it and the user) could send. A manifest it accepts may only offer an https page, and
// version comparison must be consistent both ways; anything else is a finding.
#include "web/update_manifest.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<reelmend::AppUpdateManifest> manifest =
        reelmend::decodeUpdateManifest(body);
    if (!manifest) return 0;
    if (manifest->downloadURL.scheme() != QLatin1String("https")) std::abort();
    const QString running = QStringLiteral("1.0.0");
    if (reelmend::compareVersions(manifest->version, running) !=
        -reelmend::compareVersions(running, manifest->version))
        std::abort();
    return 0;
}
