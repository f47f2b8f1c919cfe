// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/file_intake.h"
#include "tests/support/model_fixture.h"

#include <fstream>

namespace reelmend::test {
namespace {

class FileIntakeTest : public ModelFixture {
protected:
    QUrl folder(const std::string& name) {
        std::filesystem::create_directories(dir / name);
        return QUrl::fromLocalFile(QString::fromStdString((dir / name).string()));
    }
    void touch(const std::string& name) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << "x";
    }
    QStringList relative(const QList<QUrl>& urls) {
        QStringList names;
        const QString root = QString::fromStdString(dir.path().string()) + u'/';
        for (const QUrl& url : urls) names << url.toLocalFile().mid(root.size());
        return names;
    }
};

TEST_F(FileIntakeTest, FoldersStandForTheirAVIsInNameOrder) {
    for (const char* name :
         {"card/b.avi", "card/a.AVI", "card/a_fixed.mov", "card/notes.txt", "card/2026/c.avi",
          "card/.hidden/d.avi", "card/._a.avi", "card/z/e.avi"})
        touch(name);
    folder("empty/inner");
    const QUrl single = QUrl::fromLocalFile(QString::fromStdString((dir / "card/b.avi").string()));

    const struct {
        const char* name;
        QList<QUrl> given;
        QStringList expected;
        QStringList withoutAVIs;
    } cases[] = {
        {"nested, hidden and outputs",
         {folder("card")},
         {"card/2026/c.avi", "card/a.AVI", "card/b.avi", "card/z/e.avi"},
         {}},
        {"an empty folder", {folder("empty")}, {}, {"empty"}},
        {"files stay as given", {single, folder("card/z")}, {"card/b.avi", "card/z/e.avi"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FileIntake::Expanded expanded = FileIntake::expandFolders(c.given);
        EXPECT_EQ(relative(expanded.urls), c.expected);
        EXPECT_EQ(relative(expanded.foldersWithoutAVIs), c.withoutAVIs);
    }
}

TEST_F(FileIntakeTest, AFolderDroppedTwiceIsOneBatchAndOnePlaylist) {
    folderAccess->accessible.insert(QString::fromStdString(dir.path().string()));
    folderAccess->accessible.insert(QString::fromStdString((dir / "card").string()));
    model().setAutoConvert(false);
    writeAVI("card/one.avi");
    writeAVI("card/two.avi");
    model().addFiles({folder("card"), folder("card")});
    EXPECT_EQ(model().items().size(), 2);
    EXPECT_EQ(model().playlists().savedPlaylists().size(), 1);
    EXPECT_FALSE(model().banners().banner());

    model().addFiles({folder("empty")});
    ASSERT_TRUE(model().banners().banner());
    EXPECT_TRUE(model().banners().banner()->text.contains("No AVI files in this folder."));
}

TEST_F(FileIntakeTest, AFolderChosenInThePanelIsOneBatchAndCancelAddsNothing) {
    folderAccess->accessible.insert(QString::fromStdString((dir / "card").string()));
    folderAccess->accessible.insert(QString::fromStdString((dir / "card/2026").string()));
    model().setAutoConvert(false);
    writeAVI("card/b.avi");
    writeAVI("card/2026/a.avi");
    dialogs->answers = {std::nullopt, QList<QUrl>{folder("card")}};

    model().chooseFolder();
    EXPECT_TRUE(model().items().isEmpty());
    model().chooseFolder();

    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_TRUE(dialogs->shown[1].canChooseDirectories);
    EXPECT_FALSE(dialogs->shown[1].canChooseFiles);
    QList<QUrl> added;
    for (const RepairItem& item : model().items()) added << item.inputURL;
    EXPECT_EQ(relative(added), QStringList({"card/2026/a.avi", "card/b.avi"}));
    EXPECT_EQ(model().playlists().savedPlaylists().size(), 1);
}

} // namespace
} // namespace reelmend::test
