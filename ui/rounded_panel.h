// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace reelmend {

// A widget drawn as a rounded rectangle: a fill and an optional border, solid or dashed. The
// sections of the window are built on it instead of each painting its own frame.
class RoundedPanel : public QWidget {
    Q_OBJECT

public:
    explicit RoundedPanel(QWidget* parent = nullptr);

    void setRadius(qreal radius);
    void setFill(const QColor& fill);
    void setBorder(const QColor& color, qreal width, bool dashed = false);

    QColor fill() const { return fill_; }
    QColor borderColor() const { return borderColor_; }
    qreal borderWidth() const { return borderWidth_; }
    bool dashed() const { return dashed_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal radius_ = 12;
    QColor fill_ = Qt::transparent;
    QColor borderColor_ = Qt::transparent;
    qreal borderWidth_ = 0;
    bool dashed_ = false;
};

} // namespace reelmend
