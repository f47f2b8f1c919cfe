// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preference_keys.h"
#include "tests/support/model_fixture.h"
#include "tests/support/test_http_server.h"
#include "ui/banner_view.h"
#include "ui/fitted_label.h"
#include "ui/theme.h"
#include "ui/update_notice_view.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace reelmend::test {
namespace {

// Shows BannerView and UpdateNoticeView inside a window and checks how they follow the fixture's
// model. Banner tests raise and dismiss banners through the model and then read the strip's text,
// colours and height. Update tests serve a manifest from a local HTTP server, run a check and wait
// for it to finish before they look at the notice. Both fixtures build their view on first use, as
// a child of a window that is already shown. part() finds a named child and throws if there is
// none, so a wrong name ends the test with a message that tells which.
template <typename T> T& part(QWidget& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no child ") + name);
    return *found;
}

// WindowText is the palette role a label draws its text in, so this reads the colour the view has
// set there.
QColor textColour(QWidget& widget) {
    return widget.palette().color(QPalette::WindowText);
}

class BannerTest : public ModelFixture {
protected:
    // In a shown window, as the main window hosts it.
    BannerView& banner(bool animated = false) {
        if (!banner_) {
            window_.resize(600, 300);
            // Shown before the strip is made: a child created in a window that is already visible
            // stays hidden until it is shown itself, so the strip's visibility is its own doing.
            window_.show();
            banner_ = new BannerView(model(), &window_);
            // Without animation the tests can check visibility and height right after a model
            // change.
            banner_->setAnimated(animated);
            // No layout manages the strip here, so its geometry is set by hand. It is not updated
            // when a later text needs more lines; tests ask heightForWidth() instead.
            banner_->setGeometry(0, 0, 600, banner_->heightForWidth(600));
        }
        return *banner_;
    }

private:
    QWidget window_;
    // Owned by window_ through the Qt parent, so it must not be deleted here.
    BannerView* banner_ = nullptr;
};

TEST_F(BannerTest, ColoursAndIconFollowTheKindAndTheCloseMarkDismisses) {
    struct Case {
        BannerKind kind;
        QColor colour;
        QString icon;
    };
    // palette() returns a value, and binding it to a const reference keeps it alive to the end of
    // the test.
    const QPalette& colours = QApplication::palette();
    const std::vector<Case> cases = {
        {BannerKind::error, theme::red(colours), "exclamationmark.triangle.fill"},
        {BannerKind::success, theme::green(colours), "checkmark.circle.fill"},
    };
    // This first call also builds the strip, so the banners below reach a strip that already
    // exists.
    EXPECT_FALSE(banner().isVisible());
    for (const Case& c : cases) {
        model().banners().showBanner(c.kind, QStringLiteral("Saved 2 videos"), 5);
        ASSERT_TRUE(banner().isVisible()) << c.icon.toStdString();
        // The kind's colour is used at 10 % for the fill and at 55 % for the border.
        EXPECT_EQ(banner().panel()->fill(), theme::withOpacity(c.colour, 0.10));
        EXPECT_EQ(banner().panel()->borderColor(), theme::withOpacity(c.colour, 0.55));
        EXPECT_EQ(banner().panel()->borderWidth(), 1);
        auto& text = part<FittedLabel>(banner(), "bannerText");
        EXPECT_EQ(text.text(), "Saved 2 videos");
        // In the kind's colour, made just dark or light enough to read on the fill.
        EXPECT_NEAR(textColour(text).hslHueF(), c.colour.hslHueF(), 0.02);
        // The fill is translucent, so the contrast is measured against what the eye sees: the fill
        // laid over the window's colour.
        const QColor behind =
            theme::composited(banner().panel()->fill(), banner().palette().color(QPalette::Window));
        EXPECT_GE(theme::contrastRatio(textColour(text), behind), theme::kReadableContrast);
        EXPECT_EQ(part<QLabel>(banner(), "bannerIcon").property("iconName").toString(), c.icon);
    }

    auto& close = part<QToolButton>(banner(), "bannerCloseButton");
    EXPECT_EQ(close.toolTip(), "Close message");
    QTest::mouseClick(&close, Qt::LeftButton);
    // The click has to clear the banner in the model as well as hide the strip.
    EXPECT_EQ(model().banners().banner(), std::nullopt);
    EXPECT_FALSE(banner().isVisible());
}

TEST_F(BannerTest, TextGrowsToFourLinesThenIsShortened) {
    // Raised before the strip exists, so the strip must also pick up a banner that is already
    // there.
    model().banners().showBanner(BannerKind::success, QStringLiteral("one line"), 5);
    const int oneLine = banner().heightForWidth(600);
    auto& text = part<FittedLabel>(banner(), "bannerText");
    const int lineHeight = text.fontMetrics().lineSpacing();

    model().banners().showBanner(BannerKind::error, QStringLiteral("first\nsecond\nthird\nfourth"),
                                 5);
    EXPECT_EQ(text.linesFor(400), (QStringList{"first", "second", "third", "fourth"}));
    // The first line takes the font's height and each further one a line spacing, so four lines
    // need three spacings.
    EXPECT_EQ(text.heightForWidth(400), text.fontMetrics().height() + 3 * lineHeight);
    const int fourLines = banner().heightForWidth(600);
    EXPECT_GT(fourLines, oneLine);

    QString longText;
    // Gives 1490 characters, far more than four lines of 400 pixels can hold.
    for (int word = 0; word < 200; ++word) longText += QStringLiteral("word%1 ").arg(word);
    model().banners().showBanner(BannerKind::error, longText, 5);
    const QStringList lines = text.linesFor(400);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("word0 word1")) << lines[0].toStdString();
    EXPECT_TRUE(lines[3].endsWith(u'…')) << lines[3].toStdString();
    // Shortening affects what is drawn; text() still returns the whole message.
    EXPECT_EQ(text.text(), longText);
    // Four lines is the limit, so the long text makes the strip no higher than the four short
    // lines did.
    EXPECT_EQ(banner().heightForWidth(600), fourLines);
}

TEST_F(BannerTest, LaidOutStripHoldsItsWholePanelWithAnActionButton) {
    // Laid out by a column as in the window: with a button beside it the text takes more lines
    // than at the strip's preferred width, and the panel's top border still shows.
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* strip = new BannerView(model(), &window);
    strip->setAnimated(false);
    column->addWidget(strip);
    // Takes the spare height of the window, so the strip gets the height it asks for.
    column->addStretch(1);
    window.resize(704, 500);
    window.show();
    model().banners().showBanner(
        BannerKind::error,
        QStringLiteral("SD card konnte nicht verarbeitet werden. Grund: Reelmend kann nicht in "
                       "diesen Ordner schreiben, daher können die reparierten MOV-Dateien nicht "
                       "neben den AVI-Dateien gespeichert werden. Wähle einen anderen Ordner."),
        5, BannerAction{QStringLiteral("Anderen Ordner wählen…"), [] {}});
    // Lets the column lay the strip out again for the new text before sizes are read.
    QApplication::processEvents();
    ASSERT_TRUE(part<QPushButton>(*strip, "bannerActionButton").isVisible());
    // Compared at the width the strip really got, since its height depends on how the text wraps
    // there.
    EXPECT_EQ(strip->height(), strip->heightForWidth(strip->width()));
    EXPECT_GE(strip->panel()->y(), 0);
    // QRect::bottom() is the last row inside the rectangle: in a strip 80 high the rows are 0 to
    // 79, so the panel may end at 79.
    EXPECT_LE(strip->panel()->geometry().bottom(), strip->height() - 1);
    auto& text = part<FittedLabel>(*strip, "bannerText");
    // No ellipsis, so the whole message fits even with the button taking part of the width.
    EXPECT_EQ(text.displayedText().count(u'…'), 0);
}

TEST_F(BannerTest, AnimatedStripEndsHiddenOnceTheBannerIsGone) {
    BannerView& strip = banner(true);
    model().banners().showBanner(BannerKind::success, QStringLiteral("Done"), 5);
    EXPECT_TRUE(strip.isVisible());
    // The slide works through the maximum height. QWIDGETSIZE_MAX is Qt's value for no limit, so
    // reaching it means that the strip has finished opening.
    ASSERT_TRUE(settle([&] { return strip.maximumHeight() == QWIDGETSIZE_MAX; }));

    model().banners().dismissBanner();
    ASSERT_TRUE(settle([&] { return !strip.isVisible(); }));
    // The limit has to be lifted after closing too, or it would still hold the strip down at the
    // next banner.
    EXPECT_EQ(strip.maximumHeight(), QWIDGETSIZE_MAX);

    // Coming back while it closes opens it again.
    model().banners().showBanner(BannerKind::error, QStringLiteral("Failed"), 5);
    // No events are processed between these calls, so the strip has had no time to close when the
    // next banner arrives.
    model().banners().dismissBanner();
    model().banners().showBanner(BannerKind::error, QStringLiteral("Failed again"), 5);
    ASSERT_TRUE(settle([&] { return strip.maximumHeight() == QWIDGETSIZE_MAX; }));
    EXPECT_TRUE(strip.isVisible());
    EXPECT_EQ(part<FittedLabel>(strip, "bannerText").text(), "Failed again");
}

// Has to be the path the update check asks for, as offer() puts its manifest there.
const QString kManifest = "/wp-content/uploads/quillbrook-updates/reelmend.json";

class UpdateNoticeTest : public ModelFixture {
protected:
    // Set in the constructor, before a test first calls model(), so that update checks go to the
    // local server.
    UpdateNoticeTest() { config.serviceURL = server.baseURL(); }

    // Runs a check that finds the given manifest.
    void offer(const QByteArray& manifest) {
        server.respond(kManifest, {200, manifest, "application/json", false});
        settings->remove(preference_keys::lastUpdateCheck); // due again, whenever the last was
        model().updates().checkIfDue();
        // A failed ASSERT leaves only this helper, not the test that called it. It also requires
        // the helper to return void.
        ASSERT_TRUE(settle([this] { return !model().updates().isCheckingForUpdates(); }));
    }
    UpdateNoticeView& notice() {
        if (!notice_) {
            window_.resize(600, 100);
            window_.show();
            notice_ = new UpdateNoticeView(model(), &window_);
            notice_->setGeometry(0, 0, 600, 80);
        }
        return *notice_;
    }

    TestHttpServer server;

private:
    QWidget window_;
    // Owned by window_ through the Qt parent.
    UpdateNoticeView* notice_ = nullptr;
};

TEST_F(UpdateNoticeTest, TitleAndMessageAsTheManifestGivesThem) {
    struct Case {
        QByteArray manifest;
        QString title;
        QString message; // empty: no message line
    };
    // An empty message and a missing one must look the same: the line is hidden. The versions have
    // two parts, three parts and a suffix, and each is shown as given.
    const std::vector<Case> cases = {
        {R"({"version":"1.4.2","download_url":"https://q.example/get","message":"Faster repairs"})",
         "Quillbrook Reelmend 1.4.2 is available", "Faster repairs"},
        {R"({"version":"2.0","download_url":"https://q.example/get","message":""})",
         "Quillbrook Reelmend 2.0 is available", ""},
        {R"({"version":"3.0.0-beta","download_url":"https://q.example/get"})",
         "Quillbrook Reelmend 3.0.0-beta is available", ""},
    };
    EXPECT_FALSE(notice().isVisible());
    for (const Case& c : cases) {
        offer(c.manifest);
        ASSERT_TRUE(notice().isVisible()) << c.title.toStdString();
        EXPECT_EQ(part<QLabel>(notice(), "updateTitle").text(), c.title);
        auto& message = part<FittedLabel>(notice(), "updateMessage");
        EXPECT_EQ(message.isVisible(), !c.message.isEmpty()) << c.title.toStdString();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(message.text(), c.message);
            EXPECT_EQ(textColour(message), theme::secondary(notice().palette()));
        }
    }
}

TEST_F(UpdateNoticeTest, UpdateOpensTheDownloadAndOnlyTheCloseMarkRemovesIt) {
    offer(R"({"version":"1.4.2","download_url":"https://q.example/get"})");
    auto& update = part<QPushButton>(notice(), "updateButton");
    EXPECT_EQ(update.text(), "Update");
    QTest::mouseClick(&update, Qt::LeftButton);
    // The whole list is compared, so the click must have led to exactly one request.
    EXPECT_EQ(desktop->requests, QStringList{"open https://q.example/get"});
    EXPECT_TRUE(notice().isVisible());

    auto& dismiss = part<QToolButton>(notice(), "dismissUpdateButton");
    EXPECT_EQ(dismiss.toolTip(), "Dismiss update notice");
    QTest::mouseClick(&dismiss, Qt::LeftButton);
    // The close mark withdraws the offer in the model, and the notice goes with it.
    EXPECT_FALSE(model().updates().availableUpdate().has_value());
    EXPECT_FALSE(notice().isVisible());

    // The next check that finds the offer shows it again.
    offer(R"({"version":"1.4.3","download_url":"https://q.example/get"})");
    // The dismissed offer was 1.4.2 and this one is 1.4.3, so the test does not tell what happens
    // when the same version is offered again.
    EXPECT_TRUE(notice().isVisible());
    EXPECT_EQ(part<QLabel>(notice(), "updateTitle").text(),
              "Quillbrook Reelmend 1.4.3 is available");
}

} // namespace
} // namespace reelmend::test
