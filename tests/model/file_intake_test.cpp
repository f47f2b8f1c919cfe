// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/file_intake.h"
#include "tests/support/model_fixture.h"

#include <fstream>

namespace reelmend::test {
namespace {

class FileIntakeTest : public ModelFixture {
protected:
    QUrl folder(const std::string& name) { return QUrl::fromLocalFile(folderPath(name)); }
    QString folderPath(const std::string& name) {
        std::filesystem::create_directories(dir / name);
        return QString::fromStdString((dir / name).string());
    }
    void touch(const std::string& name) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << "x";
    }
    QStringList relative(const QStringList& paths) {
        QStringList names;
        const QString root = QString::fromStdString(dir.path().string()) + u'/';
        for (const QString& path : paths) names << path.mid(root.size());
        return names;
    }
    QStringList relative(const QList<LocalFile>& files) {
        QStringList paths;
        for (const LocalFile& file : files) paths << file.path();
        return relative(paths);
    }
    static QList<LocalFile> localFiles(const QStringList& paths) {
        QList<LocalFile> files;
        for (const QString& path : paths) files << LocalFile(path);
        return files;
    }
};

TEST_F(FileIntakeTest, FoldersStandForTheirAVIsInNameOrder) {
    for (const char* name :
         {"card/b.avi", "card/a.AVI", "card/a_fixed.mov", "card/notes.txt", "card/2026/c.avi",
          "card/.hidden/d.avi", "card/._a.avi", "card/z/e.avi"})
        touch(name);
    folder("empty/inner");
    const QString single = QString::fromStdString((dir / "card/b.avi").string());

    const struct {
        const char* name;
        QStringList given;
        QStringList expected;
        QStringList withoutAVIs;
    } cases[] = {
        {"nested, hidden and outputs",
         {folderPath("card")},
         {"card/2026/c.avi", "card/a.AVI", "card/b.avi", "card/z/e.avi"},
         {}},
        {"an empty folder", {folderPath("empty")}, {}, {"empty"}},
        {"files stay as given", {single, folderPath("card/z")}, {"card/b.avi", "card/z/e.avi"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FileIntake::Expanded expanded = FileIntake::expandFolders(localFiles(c.given));
        EXPECT_EQ(relative(expanded.files), c.expected);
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
    EXPECT_EQ(model().banners().banner()->kind, BannerKind::error);
    EXPECT_EQ(model().banners().banner()->text.toStdString(), "No AVI files in “empty”.");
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
    QList<LocalFile> added;
    for (const RepairItem& item : model().items()) added << item.inputURL;
    EXPECT_EQ(relative(added), QStringList({"card/2026/a.avi", "card/b.avi"}));
    EXPECT_EQ(model().playlists().savedPlaylists().size(), 1);
}

} // namespace
} // namespace reelmend::test

namespace reelmend::test {
namespace {

TEST_F(FileIntakeTest, AnUnwritableFolderIsExplainedUpFrontAndAnotherFolderTakesItsMovies) {
    folderPath("card");
    const QString out = folderPath("out");
    folderAccess->accessible.insert(out); // the card itself is read-only
    model().setAutoConvert(false);
    model().setAutoPlay(false);
    writeAVI("card/a.avi");
    writeAVI("card/b.avi");
    writeAVI("card/c.avi");
    writeFile(dir / "card/c_fixed.mov", bytesOf("moov"));

    model().addFiles({folder("card")});
    // The AVI repaired before is used where it lies; the others wait for a folder.
    ASSERT_EQ(model().items().size(), 1);
    EXPECT_EQ(model().items().front().state, RepairState::alreadyConverted());
    EXPECT_TRUE(dialogs->shown.empty());
    ASSERT_TRUE(model().banners().banner());
    EXPECT_EQ(model().banners().banner()->kind, BannerKind::error);
    EXPECT_EQ(model().banners().banner()->text,
              "Could not process card. Reason: Reelmend cannot write in this folder, so the "
              "repaired MOV files cannot be saved beside the AVIs. Choose another folder for "
              "them.");
    EXPECT_EQ(model().banners().banner()->actionTitle, "Choose Another Folder…");

    dialogs->answers.push_back(QList<QUrl>{QUrl::fromLocalFile(out)});
    model().performBannerAction();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown.front().title, "Choose where repaired MOV files will be saved");
    EXPECT_EQ(model().folderPermissions().outputFolder(), LocalFile(out));
    QStringList queued;
    for (const RepairItem& item : model().items())
        if (item.state == RepairState::queued()) queued << item.inputURL.path();
    EXPECT_EQ(relative(queued), QStringList({"card/a.avi", "card/b.avi"}));
    EXPECT_FALSE(model().banners().banner());
    EXPECT_TRUE(folderAccess->balanced());
}

// A drop or a launch may name an address instead of a file: it is refused by name, and the
// files beside it are taken in as usual.
TEST_F(FileIntakeTest, AnAddressThatIsNoFileHereIsRefusedByName) {
    folderAccess->accessible.insert(folderPath("card"));
    model().setAutoConvert(false);
    model().setAutoPlay(false);
    const LocalFile avi = writeAVI("card/a.avi");
    writeFile(dir / "card/b_fixed.mov", bytesOf("moov"));
    const LocalFile repairedBefore = writeAVI("card/b.avi");
    const struct {
        const char* name;
        QList<QUrl> given;
        QString shown;
        qsizetype added;
    } cases[] = {
        {"web page", {QUrl("https://example.com/a.avi")}, "https://example.com/a.avi", 0},
        {"file on another computer",
         {QUrl("file://printer/card/a.avi")},
         "file://printer/card/a.avi",
         0},
        {"password left out",
         {QUrl("ftp://maker:secret@printer/a.avi")},
         "ftp://maker@printer/a.avi",
         0},
        {"the first of several",
         {QUrl("https://example.com/1.avi"), QUrl("https://example.com/2.avi")},
         "https://example.com/1.avi",
         0},
        {"beside a file, which is added", {avi.url(), QUrl("https://x.org/")}, "https://x.org/", 1},
        // Saying that the movie made before is used would hide the refusal.
        {"beside a file repaired before",
         {QUrl("https://x.org/"), repairedBefore.url()},
         "https://x.org/",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model().clearAll();
        model().addFiles(c.given);
        EXPECT_EQ(model().items().size(), c.added);
        ASSERT_TRUE(model().banners().banner());
        EXPECT_EQ(model().banners().banner()->kind, BannerKind::error);
        EXPECT_EQ(model().banners().banner()->text,
                  "“" + c.shown + "” is not a file on this computer.");
    }
    EXPECT_TRUE(folderAccess->balanced());
}

TEST_F(FileIntakeTest, EachFolderIsListedOnceForABatch) {
    folderAccess->accessible.insert(folderPath("card"));
    model().setAutoConvert(false);
    for (int i = 0; i < 5; ++i) writeAVI("card/print_" + std::to_string(i) + ".avi");
    folderAccess->started.clear();
    model().addFiles({folder("card")});
    EXPECT_EQ(model().items().size(), 5);
    // One opening to list it, one to check that movies can be written there.
    EXPECT_EQ(folderAccess->started.count(folderPath("card")), 2);
}

} // namespace
} // namespace reelmend::test
