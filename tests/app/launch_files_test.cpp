// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/launch_files.h"

#include <QDir>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// A second launch hands its arguments to the running one, which may stand in another folder:
// paths are made absolute where they were given, and only then read as files.
TEST(LaunchFilesTest, PathsAndAddressesOfOneLaunch) {
    const QString here = QDir::currentPath();
    const struct {
        const char* name;
        QString argument;
        QString handedOver;
        QStringList files;
        QStringList notLocal;
    } cases[] = {
        {"absolute path", "/prints/a.avi", "/prints/a.avi", {"/prints/a.avi"}, {}},
        {"relative path", "card/a.avi", here + "/card/a.avi", {here + "/card/a.avi"}, {}},
        {"path with dots", "/prints/card/../a.avi", "/prints/card/../a.avi", {"/prints/a.avi"}, {}},
        {"name with a colon", "print:1.avi", here + "/print:1.avi", {here + "/print:1.avi"}, {}},
        {"file URL",
         "file:///prints/%C3%BC.avi",
         "file:///prints/%C3%BC.avi",
         {"/prints/\u00fc.avi"},
         {}},
        {"web address",
         "https://example.com/a.avi",
         "https://example.com/a.avi",
         {},
         {"https://example.com/a.avi"}},
        {"file on another computer",
         "file://printer/a.avi",
         "file://printer/a.avi",
         {},
         {"file://printer/a.avi"}},
        {"password left out",
         "ftp://maker:secret@printer/a.avi",
         "ftp://maker:secret@printer/a.avi",
         {},
         {"ftp://maker@printer/a.avi"}},
        {"empty", "", "", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList handedOver = absoluteArguments({c.argument});
        EXPECT_EQ(handedOver, QStringList{c.handedOver});
        for (const QStringList& arguments : {QStringList{c.argument}, handedOver}) {
            const LaunchFiles launch = launchFiles(arguments);
            QStringList files;
            for (const LocalFile& file : launch.files) files << file.path();
            EXPECT_EQ(files, c.files);
            EXPECT_EQ(launch.notLocal, c.notLocal);
        }
    }
}

} // namespace
} // namespace reelmend::test
