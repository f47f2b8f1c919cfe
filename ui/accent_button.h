// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPushButton>

namespace reelmend {

// The prominent action of a part of the window: filled with the accent colour, its label
// readable on the fill in light and dark palettes, plainly greyed out when disabled, and ringed
// while it has the keyboard focus.
class AccentButton : public QPushButton {
    Q_OBJECT

public:
    struct Colours {
        QColor fill;
        QColor label;
        QColor focusRing;
    };
    // The accent darkened or lightened until the label reaches the readable contrast.
    static Colours coloursFor(const QPalette& palette, bool enabled);

    explicit AccentButton(const QString& text, QWidget* parent = nullptr);

    // A symbol drawn before the text in the label's colour; empty for none.
    void setSymbol(const QString& iconName);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Room kept around the fill for the focus ring.
    static constexpr int kRingMargin = 3;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int symbolSize() const;

    QString symbol_;
};

} // namespace reelmend
