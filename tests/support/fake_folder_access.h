// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/folder_access.h"

#include <QMap>
#include <QSet>
#include <QStringList>

namespace reelmend::test {

// Folder permission by script. A token is "token:<path>"; tests decide which tokens resolve,
// which are stale, which folders allow access and which cannot get a token, naming them by
// their paths. Every start and stop is counted, so a test can prove that each start was
// stopped.
class FakeFolderAccess final : public FolderAccess {
public:
    std::optional<QByteArray> makeToken(const LocalFile& folder) override;
    std::optional<Resolved> resolveToken(const QByteArray& token) override;
    bool startAccess(const LocalFile& path) override;
    void stopAccess(const LocalFile& path) override;

    static QByteArray tokenFor(const QString& path) { return "token:" + path.toUtf8(); }

    QSet<QString> accessible;      // paths where starting access succeeds
    QSet<QString> refuseTokens;    // paths for which no token can be made
    QSet<QByteArray> unresolvable; // tokens that no longer resolve
    QSet<QByteArray> stale;        // tokens that resolve but are stale
    int tokensMade = 0;

    QStringList started; // in order
    QStringList stopped; // in order
    // True when every successful start has had exactly one stop on the same path.
    bool balanced() const;
};

} // namespace reelmend::test
