// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/local_file.h"

#include <QList>
#include <QStringList>

namespace reelmend {

// The files one launch names on its command line: paths, relative to the folder the launch was
// started in, or addresses ("file:///…", "https://…"), which a person may type as well as a
// path. Only the local files are files; the other addresses are kept, as shown to the user, to
// be refused by name.
struct LaunchFiles {
    QList<LocalFile> files;
    QStringList notLocal;
};
LaunchFiles launchFiles(const QStringList& arguments);

// The arguments as another instance, started elsewhere, reads them: paths made absolute here,
// where they were meant, and addresses as given.
QStringList absoluteArguments(const QStringList& arguments);

} // namespace reelmend
