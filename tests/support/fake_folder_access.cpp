// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/fake_folder_access.h"

#include <algorithm>

namespace reelmend::test {

// Answers from sets that a test fills by path or token, and appends successful starts and all
// stops to two lists that balanced() compares.
std::optional<QByteArray> FakeFolderAccess::makeToken(const LocalFile& folder) {
    if (refuseTokens.contains(folder.path())) return std::nullopt;
    ++tokensMade;
    return tokenFor(folder.path());
}

std::optional<FolderAccess::Resolved> FakeFolderAccess::resolveToken(const QByteArray& token) {
    if (!token.startsWith("token:") || unresolvable.contains(token)) return std::nullopt;
    return Resolved{LocalFile(QString::fromUtf8(token.mid(6))), stale.contains(token)};
}

bool FakeFolderAccess::startAccess(const LocalFile& path) {
    if (!accessible.contains(path.path())) return false;
    started.append(path.path());
    return true;
}

void FakeFolderAccess::stopAccess(const LocalFile& path) {
    stopped.append(path.path());
}

bool FakeFolderAccess::balanced() const {
    // Sorting copies makes the order irrelevant while repeats still count: two starts of "/a" with
    // one stop differ, and started and stopped keep their order.
    QStringList a = started, b = stopped;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

} // namespace reelmend::test
