// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform_words.h"
#include "platform/preference_keys.h"
#include "tests/support/model_fixture.h"
#include "ui/fitted_label.h"
#include "ui/output_folder_box.h"

#include <QCheckBox>
#include <QPushButton>
#include <stdexcept>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;

// Operates the folder buttons and switches of a shown OutputFolderBox and checks its texts, the
// model, the stored settings and the videos opened. The box is built over the fixture's model on
// first use, and child() finds its parts by object name or throws. A folder is chosen by queuing
// the dialog's answer and then clicking the button, in that order. The last test moves a test
// scheduler forward, so playback that takes minutes needs no real waiting.
class OutputFolderBoxTest : public ModelFixture {
protected:
    OutputFolderBox& box() {
        if (!box_) {
            box_ = std::make_unique<OutputFolderBox>(model());
            // The width decides where the description wraps and when it has to be shortened.
            box_->resize(760, 90);
            box_->show();
        }
        return *box_;
    }
    template <typename T> T& child(const char* name) {
        T* found = box().findChild<T*>(QString::fromLatin1(name));
        if (!found) throw std::runtime_error(std::string("no child ") + name);
        return *found;
    }
    QPushButton& useOriginalFolders() { return child<QPushButton>("useOriginalFoldersButton"); }
    QPushButton& chooseFolder() { return child<QPushButton>("chooseFolderButton"); }
    FittedLabel& description() { return child<FittedLabel>("outputFolderDescription"); }
    void chooseThroughPanel(const QString& path) {
        // click() runs the handler before it returns, so the answer has to be queued first.
        dialogs->answers.push_back(QList<QUrl>{QUrl::fromLocalFile(path)});
        chooseFolder().click();
    }

private:
    std::unique_ptr<OutputFolderBox> box_;
};

TEST_F(OutputFolderBoxTest, FolderButtonsFollowTheFolderAndTheBatch) {
    // Sets the batch state itself and then checks the whole row. The two inputs are independent:
    // the folder decides the texts and whether the reset button is visible, the batch whether the
    // buttons are enabled.
    const auto expect = [this](const QString& text, bool folderSet, bool processing) {
        SCOPED_TRACE(text.toStdString() + (processing ? " while processing" : " idle"));
        AppModelTestAccess::setProcessing(model(), processing);
        EXPECT_EQ(description().text(), text);
        // The lines are joined without a separator, so this holds only if nothing was shortened
        // and no character was lost where a line breaks.
        EXPECT_EQ(description().displayedLines().join(QString()), text);
        EXPECT_EQ(useOriginalFolders().isVisible(), folderSet);
        EXPECT_EQ(useOriginalFolders().isEnabled(), !processing);
        EXPECT_EQ(chooseFolder().text(),
                  folderSet ? QStringLiteral("Change Folder…") : "Choose Another Folder…");
        EXPECT_TRUE(chooseFolder().isVisible());
        EXPECT_EQ(chooseFolder().isEnabled(), !processing);
    };
    const QString beside = QStringLiteral("Beside each original AVI file (default)");
    // Busy comes before idle each time because the last call leaves its state behind: click() does
    // nothing on a disabled button, so the model must be idle for the next step.
    expect(beside, false, true);
    expect(beside, false, false);

    chooseThroughPanel(QStringLiteral("/out/Movies"));
    ASSERT_EQ(dialogs->shown.size(), 1u);
    expect(QStringLiteral("Custom folder: /out/Movies"), true, true);
    expect(QStringLiteral("Custom folder: /out/Movies"), true, false);

    useOriginalFolders().click();
    EXPECT_FALSE(model().folderPermissions().outputFolder());
    expect(beside, false, false);
}

TEST_F(OutputFolderBoxTest, LongFolderKeepsBothEndsOnTwoLines) {
    QString path = QStringLiteral("/out");
    // Together with the first and last folder the path has 637 characters, far too many for two
    // lines at the box's width.
    for (int i = 0; i < 30; ++i) path += QStringLiteral("/timelapse-archive-%1").arg(i);
    path += QStringLiteral("/final-prints");
    chooseThroughPanel(path);

    const FittedLabel& label = description();
    // The label keeps the full text; only the displayed lines are shortened.
    EXPECT_EQ(label.text(), "Custom folder: " + path);
    const QStringList lines = label.displayedLines();
    ASSERT_EQ(lines.size(), 2);
    const QString shown = lines.join(QString());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Custom folder: /out/"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/final-prints"))) << shown.toStdString();
    // This is the ellipsis. As both ends of the text are shown, the cut lies between them.
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    const QFontMetrics metrics(label.font());
    // Trimmed because a space at a line break takes up width without being seen.
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), label.width()) << line.toStdString();
    // Two lines: the font's height for the first and one line spacing for the second.
    EXPECT_EQ(label.heightForWidth(label.width()), metrics.height() + metrics.lineSpacing());
}

// Each switch stores its value, then dismisses the banner and drops the selection; a value
// changed by the model shows in the switch without running any of that.
TEST_F(OutputFolderBoxTest, SwitchesStoreTheirValueBeforeTheFollowUp) {
    // Pointers to the model's signal, getter and setter let the same steps run for both switches.
    struct Case {
        const char* name;
        const char* key;
        void (AppModel::*valueChanged)();
        bool (AppModel::*value)() const;
        void (AppModel::*set)(bool);
    };
    const std::vector<Case> cases = {
        {"revealWhenFinishedSwitch", preference_keys::revealWhenFinished,
         &AppModel::revealWhenFinishedChanged, &AppModel::revealWhenFinished,
         &AppModel::setRevealWhenFinished},
        {"autoPlaySwitch", preference_keys::autoPlay, &AppModel::autoPlayChanged,
         &AppModel::autoPlay, &AppModel::setAutoPlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppModel& m = model();
        QCheckBox& toggle = child<QCheckBox>(c.name);
        QStringList events;
        // The three handlers log into one list, so it shows the order of the signals as well as
        // their number.
        const QList<QMetaObject::Connection> connections = {
            QObject::connect(&m, c.valueChanged, &toggle,
                             [&] { events << ((m.*c.value)() ? "on" : "off"); }),
            QObject::connect(&m.banners(), &Banners::bannerChanged, &toggle,
                             [&] { events << "banner"; }),
            QObject::connect(&m, &AppModel::selectedItemIDChanged, &toggle,
                             [&] { events << "selection"; }),
        };
        // A signal for banner or selection needs something to dismiss or drop, so both are set
        // anew before each step. The log is cleared last because this setup sends signals itself.
        const auto prepare = [&] {
            m.banners().showBanner(BannerKind::success, QStringLiteral("Done"), 30);
            AppModelTestAccess::setSelectedItemID(m, QUuid::createUuid());
            events.clear();
        };

        prepare();
        EXPECT_TRUE(toggle.isChecked());
        toggle.click();
        // The first handler asks the model for its value, so "off" also shows that the value was
        // in place when the signal was sent. The exact list rules out repeated signals.
        EXPECT_EQ(events, (QStringList{"off", "banner", "selection"}));
        EXPECT_FALSE(settings->value(QLatin1String(c.key)).toBool());
        EXPECT_FALSE(m.banners().banner());
        EXPECT_FALSE(m.selectedItemID());

        // The model's own setter is the same operation; the switch shows its value.
        prepare();
        (m.*c.set)(true);
        EXPECT_TRUE(toggle.isChecked());
        // If the switch treated the model's change as a click of its own, the list would have
        // further entries.
        EXPECT_EQ(events, (QStringList{"on", "banner", "selection"}));

        // The handlers refer to events, which ends with this pass, while the switch they are tied
        // to lives on. Left connected, they would write to a destroyed list in the next pass.
        for (const auto& connection : connections) QObject::disconnect(connection);
    }
    EXPECT_TRUE(child<QCheckBox>("revealWhenFinishedSwitch").toolTip().isEmpty());
    EXPECT_EQ(child<QCheckBox>("autoPlaySwitch").toolTip(),
              platform_words::text(platform_words::autoPlayTooltip));
}

TEST_F(OutputFolderBoxTest, AutoPlayOffStopsFurtherVideosFromOpening) {
    folderAccess->accessible.insert(QString::fromStdString(dir.path().string()));
    const auto movie = [this](const char* name) { return LocalFile(dir / name); };
    for (const char* name : {"a.mov", "b.mov"})
        model().playbackQueue().enqueueRepairedOutput(QUuid::createUuid(), movie("x.avi"),
                                                      movie(name), 10.0);
    // By now the first movie has been opened and the second is still waiting its turn.
    scheduler->advance(1s);
    ASSERT_EQ(desktop->requests, QStringList{"open " + movie("a.mov").path()});

    child<QCheckBox>("autoPlaySwitch").click();
    EXPECT_TRUE(model().playbackQueue().playbackQueue().isEmpty());
    // An empty queue alone does not show that nothing is pending. A minute of scheduler time gives
    // a timer left over from the first video the chance to open the second.
    scheduler->advance(1min);
    EXPECT_EQ(desktop->requests.size(), 1);
}

} // namespace
} // namespace reelmend::test
