// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/test_palettes.h"
#include "ui/accent_button.h"
#include "ui/theme.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

// A desktop whose accent is pale and whose placeholder text is faint: the colours still read.
QPalette paleAccentPalette() {
    // Starts from the light palette and replaces two roles, so a failure under this palette but
    // not under "light" points at the highlight or the placeholder colour.
    QPalette pale = lightPalette();
    pale.setColor(QPalette::Highlight, QColor(0x8e, 0xc5, 0xff));
    pale.setColor(QPalette::PlaceholderText, QColor(0xbb, 0xbb, 0xbb));
    return pale;
}

struct NamedPalette {
    const char* name;
    QPalette palette;
};

// Qt's own default: placeholder text is the window text at half strength.
QPalette translucentPlaceholderPalette() {
    QPalette palette = lightPalette();
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    return palette;
}

// Each name is handed to SCOPED_TRACE by the loops below, so a failed expectation says which
// palette it failed under.
std::vector<NamedPalette> palettes() {
    return {{"light", lightPalette()},
            {"dark", darkPalette()},
            {"pale accent", paleAccentPalette()},
            {"translucent placeholder", translucentPlaceholderPalette()}};
}

// Checks four text colours against two backgrounds in each palette. The last check works the other
// way round: secondary text must also differ from the main text, by a ratio above 1.5, so making
// it readable by turning it into the window text would fail.
TEST(ReadableLookTest, TextColoursReadOnTheWindowAndOnPanelFills) {
    for (const auto& [name, colours] : palettes()) {
        SCOPED_TRACE(name);
        const QColor window = colours.color(QPalette::Window);
        // A contrast ratio needs the colour that ends up on screen, so the faint fill, the
        // secondary colour at 0.055 opacity, is first laid over the window colour.
        const QColor panel =
            theme::composited(theme::withOpacity(theme::secondary(colours), 0.055), window);
        for (const QColor& text : {theme::secondary(colours), theme::accentText(colours),
                                   theme::green(colours), theme::red(colours)}) {
            EXPECT_GE(theme::contrastRatio(text, window), theme::kReadableContrast)
                << text.name().toStdString();
            EXPECT_GE(theme::contrastRatio(text, panel), theme::kReadableContrast)
                << text.name().toStdString();
        }
        // Secondary text stays a step back from the main text.
        EXPECT_GT(
            theme::contrastRatio(theme::secondary(colours), colours.color(QPalette::WindowText)),
            1.5);
    }
}

// The caption is tried with its default weight and with Medium, because a weight passed in must
// not change the size rule.
TEST(ReadableLookTest, SmallTextStylesAreNoSmallerThanNinePoints) {
    for (const QFont& font :
         {theme::caption(), theme::subheadline(), theme::caption(QFont::Medium)})
        EXPECT_GE(font.pointSizeF(), theme::kSmallestPointSize);
}

TEST(ReadableLookTest, AccentButtonLabelReadsAndDisabledLooksDisabled) {
    for (const auto& [name, colours] : palettes()) {
        SCOPED_TRACE(name);
        // Both states are worked out from the same palette without building a button, so this test
        // needs no window.
        const auto enabled = AccentButton::coloursFor(colours, true);
        EXPECT_GE(theme::contrastRatio(enabled.label, enabled.fill), theme::kReadableContrast);
        const auto disabled = AccentButton::coloursFor(colours, false);
        // The disabled state must differ in its fill as well as its label, since the label alone
        // could be missed on a coloured button.
        EXPECT_NE(disabled.fill, enabled.fill);
        EXPECT_EQ(disabled.label, theme::secondary(colours));
        // Greyed out: the disabled fill has almost no colour of its own.
        EXPECT_LT(disabled.fill.hslSaturationF(), 0.15);
    }
}

// Grabs the same pixel with the focus elsewhere and then on the button, and expects the colour to
// change to something near the ring colour.
TEST(ReadableLookTest, AccentButtonShowsARingOnlyWithTheKeyboardFocus) {
    QWidget window;
    window.setPalette(lightPalette());
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    auto* button = new AccentButton(QStringLiteral("Start Repair"), &window);
    button->setSymbol(QStringLiteral("play.fill"));
    // No layout manages the button here, so it has to be given its size by hand before its height
    // is used to pick the pixel.
    button->resize(button->sizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // One pixel in from the left edge at half height, where the ring runs down the side and the
    // label and symbol do not reach.
    const QPoint ringPoint(1, button->height() / 2);
    // The focus is parked on the other widget first, because showing a window can give it to a
    // child and the first grab must be without it.
    other->setFocus(Qt::TabFocusReason);
    const QColor withoutFocus = button->grab().toImage().pixelColor(ringPoint);
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    const QColor withFocus = button->grab().toImage().pixelColor(ringPoint);
    EXPECT_NE(withFocus, withoutFocus);
    const QColor ring = AccentButton::coloursFor(button->palette(), true).focusRing;
    // The ring is compared by its blue channel with some slack, as smoothed edges blend with what
    // lies behind. With a ring blue of 255, a pixel of 216 passes and 215 does not.
    EXPECT_LT(std::abs(withFocus.blue() - ring.blue()), 40) << withFocus.name().toStdString();
}

} // namespace
} // namespace reelmend::test
