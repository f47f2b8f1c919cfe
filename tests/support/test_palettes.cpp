// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/test_palettes.h"

#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace reelmend::test {

// Builds a dark and a light palette with fixed accent colours. The dark one is set role by role,
// first for the enabled and disabled groups alike and then again for the disabled group; the light
// one starts from the Fusion style's own palette and replaces two roles. Both are returned as
// independent values and share no state.
QPalette darkPalette() {
    const QColor window(0x2b, 0x2b, 0x2e);
    const QColor base(0x1f, 0x1f, 0x22);
    const QColor text(0xee, 0xee, 0xee);
    const QColor button(0x3a, 0x3a, 0x3e);
    QPalette dark;
    // Every group first, then what differs when a control is disabled.
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    // Alternate rows take the window's colour, a little lighter than the base: 0x2b against 0x1f.
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, button);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0x8b, 0xfd));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::PlaceholderText, QColor(0x9a, 0x9a, 0xa0));
    dark.setColor(QPalette::Link, QColor(0x6c, 0xb4, 0xff));
    dark.setColor(QPalette::LinkVisited, QColor(0xb8, 0x9c, 0xff));
    dark.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3e));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4f));
    dark.setColor(QPalette::Midlight, QColor(0x42, 0x42, 0x46));
    // The lightest of these five shades, so a line drawn with it stands out from the 0x2b window.
    dark.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x5a));
    dark.setColor(QPalette::Dark, QColor(0x1a, 0x1a, 0x1c));
    dark.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x12));

    // setColor without a group writes the disabled group too, so the calls from here on must stay
    // after those above or they would be overwritten.
    const QColor disabledText(0x80, 0x80, 0x86);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText,
          QPalette::HighlightedText, QPalette::Link, QPalette::LinkVisited})
        dark.setColor(QPalette::Disabled, role, disabledText);
    // A disabled button sinks towards the window: 0x33 lies between the window's 0x2b and the
    // enabled button's 0x3a.
    dark.setColor(QPalette::Disabled, QPalette::Button, QColor(0x33, 0x33, 0x36));
    // A disabled field loses its contrast with the window altogether.
    dark.setColor(QPalette::Disabled, QPalette::Base, window);
    // Grey in place of the blue, so a selection in a disabled control does not look active.
    dark.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x4a, 0x4a, 0x4f));
    return dark;
}

QPalette lightPalette() {
    // The factory hands over a new style each time; it is only asked for its palette.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // The palette is a value of its own and outlives the style, which is deleted on return.
    QPalette light = fusion->standardPalette();
    // Both calls write every colour group, so these two roles look the same in a disabled control.
    light.setColor(QPalette::Highlight, QColor(0x1a, 0x6f, 0xe8));
    light.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x86));
    return light;
}

} // namespace reelmend::test
