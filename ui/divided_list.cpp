// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/divided_list.h"

#include "ui/theme.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <algorithm>

namespace reelmend {
namespace {

// Main-thread time one turn of the event loop may spend building or deleting rows, so the
// window keeps answering however many rows arrive at once.
constexpr int kSliceMilliseconds = 25;
// Rows built in any turn, however slow the machine: a short list is always whole at once.
constexpr int kLeastRowsPerSlice = 10;
// Rows are built within a screenful of the visible part and given up beyond three, so a row
// scrolled a little away and back keeps its widget.
constexpr int kBuiltScreenfuls = 1;
constexpr int kKeptScreenfuls = 3;

} // namespace

DividedList::DividedList(RowFactory makeRow, QWidget* parent)
    : QWidget(parent)
    , makeRow_(std::move(makeRow))
    , work_(new QTimer(this)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    tops_.push_back(0);
    work_->setSingleShot(true);
    work_->setInterval(0);
    connect(work_, &QTimer::timeout, this, [this] {
        QElapsedTimer clock;
        clock.start();
        while (!retired_.isEmpty() && clock.elapsed() < kSliceMilliseconds)
            delete retired_.takeLast();
        buildNearlyVisible(kSliceMilliseconds - static_cast<int>(clock.elapsed()));
        releaseFarRows();
        if (!retired_.isEmpty()) scheduleWork();
    });
}

DividedList::~DividedList() = default;

void DividedList::setDividers(Dividers dividers, int indent) {
    dividers_ = dividers;
    dividerIndent_ = indent;
    layOut();
}

void DividedList::setRowInset(int inset) {
    rowInset_ = inset;
    layOut();
}

void DividedList::setSpacing(int spacing) {
    spacing_ = spacing;
    layOut();
}

void DividedList::insertRows(qsizetype first, const QList<QUuid>& ids) {
    first = std::clamp<qsizetype>(first, 0, count());
    std::vector<Row> added;
    added.reserve(static_cast<std::size_t>(ids.size()));
    for (const QUuid& id : ids) added.push_back(Row{id});
    rows_.insert(rows_.begin() + first, added.begin(), added.end());
    layOut();
    buildNearlyVisible(kSliceMilliseconds);
}

void DividedList::removeRows(qsizetype first, qsizetype count) {
    first = std::clamp<qsizetype>(first, 0, this->count());
    const qsizetype last = std::min(first + count, this->count());
    if (first >= last) return;
    for (auto row = rows_.begin() + first; row != rows_.begin() + last; ++row)
        if (row->widget) {
            built_.remove(row->id);
            retire(row->widget);
        }
    rows_.erase(rows_.begin() + first, rows_.begin() + last);
    layOut();
}

void DividedList::resetRows(const QList<QUuid>& ids) {
    QHash<QUuid, Row> kept;
    for (const Row& row : rows_)
        if (row.widget) kept.insert(row.id, row);
    rows_.clear();
    rows_.reserve(static_cast<std::size_t>(ids.size()));
    for (const QUuid& id : ids) {
        const auto found = kept.constFind(id);
        rows_.push_back(found == kept.cend() ? Row{id} : *found);
        if (found != kept.cend()) kept.erase(found);
    }
    for (const Row& gone : std::as_const(kept)) {
        built_.remove(gone.id);
        retire(gone.widget);
    }
    layOut();
    buildNearlyVisible(kSliceMilliseconds);
}

void DividedList::syncRows(const QList<QUuid>& ids) {
    const QSet<QUuid> listed(ids.begin(), ids.end());
    // The rows whose ids are gone, a run at a time from the end, so the indexes before hold.
    for (qsizetype last = count(); last > 0;) {
        if (listed.contains(idAt(last - 1))) {
            --last;
            continue;
        }
        qsizetype first = last - 1;
        while (first > 0 && !listed.contains(idAt(first - 1))) --first;
        removeRows(first, last - first);
        last = first;
    }
    QSet<QUuid> kept;
    QList<QUuid> keptInNewOrder;
    for (const Row& row : rows_) kept.insert(row.id);
    for (const QUuid& id : ids)
        if (kept.contains(id)) keptInNewOrder.append(id);
    for (qsizetype index = 0; index < keptInNewOrder.size(); ++index)
        if (keptInNewOrder[index] != idAt(index)) return resetRows(ids);
    // Then the new ones, a run at a time: the rows before each run are those of ids already.
    for (qsizetype index = 0; index < ids.size();) {
        if (kept.contains(ids[index])) {
            ++index;
            continue;
        }
        qsizetype end = index + 1;
        while (end < ids.size() && !kept.contains(ids[end])) ++end;
        insertRows(index, ids.mid(index, end - index));
        index = end;
    }
}

qsizetype DividedList::indexOf(const QUuid& id) const {
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [&id](const Row& row) { return row.id == id; });
    return found == rows_.end() ? -1 : found - rows_.begin();
}

QWidget* DividedList::row(const QUuid& id) const {
    return built_.value(id, nullptr);
}

QList<QWidget*> DividedList::builtRows() const {
    QList<QWidget*> built;
    for (const Row& row : rows_)
        if (row.widget) built.append(row.widget);
    return built;
}

QRect DividedList::rowRect(const QUuid& id) const {
    const qsizetype index = indexOf(id);
    if (index < 0) return {};
    const auto i = static_cast<std::size_t>(index);
    return QRect(rowInset_, tops_[i], width() - 2 * rowInset_, heightOf(rows_[i]));
}

QList<QLine> DividedList::dividerLines() const {
    QList<QLine> lines;
    for (qsizetype index = 0; index < count(); ++index)
        if (hasDivider(index)) {
            const int y = tops_[static_cast<std::size_t>(index)] - spacing_ - 1;
            lines.append(QLine(dividerIndent_, y, width() - 1, y));
        }
    return lines;
}

std::size_t DividedList::rowAt(int y) const {
    const auto below = std::upper_bound(tops_.begin(), tops_.end() - 1, y);
    return below == tops_.begin() ? 0 : static_cast<std::size_t>(below - tops_.begin()) - 1;
}

int DividedList::heightOf(const Row& row) const {
    return row.height >= 0 ? row.height : std::max(estimatedHeight_, 0);
}

bool DividedList::hasDivider(qsizetype index) const {
    return dividers_ == Dividers::beforeEach || (dividers_ == Dividers::between && index > 0);
}

QSize DividedList::sizeHint() const {
    return QSize(0, tops_.back());
}

QSize DividedList::minimumSizeHint() const {
    return sizeHint();
}

void DividedList::layOut() {
    const std::vector<int> before = tops_;
    tops_.resize(rows_.size() + 1);
    int y = 0;
    bool anything = false; // spacing goes between items only
    const int rowWidth = width() - 2 * rowInset_;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (hasDivider(static_cast<qsizetype>(i))) {
            if (anything) y += spacing_;
            y += 1;
            anything = true;
        }
        if (anything) y += spacing_;
        anything = true;
        tops_[i] = y;
        const Row& row = rows_[i];
        if (row.widget) {
            const QRect place(rowInset_, y, rowWidth, row.height);
            if (row.widget->geometry() != place) row.widget->setGeometry(place);
        }
        y += heightOf(row);
    }
    tops_.back() = y;
    if (y != before.back()) updateGeometry();
    // Rows repaint themselves; the list itself only where its dividers moved.
    if (tops_ != before) update();
    scheduleWork();
}

std::pair<int, int> DividedList::visibleSpan(int screenfuls) const {
    if (!isVisible()) return {0, -1};
    // What the window and the scrolling areas on the way let through, in this widget's
    // coordinates. Lists and panels in between may be about to grow, so they do not count.
    const QWidget* widget = this;
    QPoint offset;
    std::optional<QRect> clip;
    while (widget->parentWidget() && !widget->isWindow()) {
        offset += widget->pos();
        widget = widget->parentWidget();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
        if (!widget->isWindow() && !(area && area->viewport() == widget)) continue;
        const QRect shown = widget->rect().translated(-offset);
        clip = clip ? *clip & shown : shown;
    }
    if (!clip) clip = rect();
    if (clip->isEmpty()) return {0, -1};
    const int screenful = std::max(window()->height(), clip->height());
    return {clip->top() - screenfuls * screenful, clip->bottom() + screenfuls * screenful};
}

void DividedList::buildNearlyVisible(int budgetMs) {
    if (rows_.empty()) return;
    auto [top, bottom] = visibleSpan(kBuiltScreenfuls);
    if (bottom < top) return;
    QElapsedTimer clock;
    clock.start();
    const auto build = [this](Row& row) {
        row.widget = makeRow_(row.id);
        built_.insert(row.id, row.widget);
        row.widget->setParent(this);
        row.widget->installEventFilter(this);
        row.height = measure(row.widget);
        if (estimatedHeight_ < 0) estimatedHeight_ = row.height;
        row.widget->show();
    };
    bool built = false;
    int builtNow = 0;
    // Until one row is built there is no height to place the others by.
    if (estimatedHeight_ < 0) {
        build(rows_.front());
        built = true;
        layOut();
    }
    std::size_t index = rowAt(top);
    for (; index < rows_.size() && tops_[index] <= bottom; ++index) {
        if (rows_[index].widget) continue;
        if (builtNow >= kLeastRowsPerSlice && clock.elapsed() >= budgetMs) {
            scheduleWork();
            break;
        }
        build(rows_[index]);
        built = true;
        ++builtNow;
    }
    if (built) layOut();
}

void DividedList::releaseFarRows() {
    if (built_.isEmpty()) return;
    const auto [top, bottom] = visibleSpan(kKeptScreenfuls);
    if (bottom < top) return; // hidden: nothing to measure the distance from
    const QWidget* focus = QApplication::focusWidget();
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        Row& row = rows_[index];
        if (!row.widget) continue;
        if (tops_[index] + row.height >= top && tops_[index] <= bottom) continue;
        if (focus && (row.widget == focus || row.widget->isAncestorOf(focus))) continue;
        built_.remove(row.id);
        retire(row.widget);
        row.widget = nullptr;
    }
}

void DividedList::scheduleWork() {
    if (!work_->isActive()) work_->start();
}

void DividedList::retire(QWidget* widget) {
    widget->removeEventFilter(this);
    // A removed row may be the one whose button is being clicked right now: it goes later.
    widget->hide();
    retired_.append(widget);
    scheduleWork();
}

void DividedList::watchScrolling() {
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(ancestor);
        if (!area) continue;
        if (watchedScrollBar_ == area->verticalScrollBar()) return;
        if (watchedScrollBar_) watchedScrollBar_->disconnect(this);
        watchedScrollBar_ = area->verticalScrollBar();
        connect(watchedScrollBar_, &QScrollBar::valueChanged, this, &DividedList::scheduleWork);
        return;
    }
}

bool DividedList::event(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) update();
    return QWidget::event(event);
}

bool DividedList::eventFilter(QObject* watched, QEvent* event) {
    // A row whose own layout changed (a card sliding open) may want another height; it is
    // measured once its layout has run.
    if (event->type() == QEvent::LayoutRequest && watched->isWidgetType())
        QTimer::singleShot(0, this,
                           [this, widget = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
                               if (widget) remeasure(widget);
                           });
    return QWidget::eventFilter(watched, event);
}

int DividedList::measure(const QWidget* widget) const {
    const int width = this->width() - 2 * rowInset_;
    const int hint =
        widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
    return std::clamp(hint, widget->minimumHeight(), widget->maximumHeight());
}

void DividedList::remeasure(const QWidget* widget) {
    for (Row& row : rows_) {
        if (row.widget != widget) continue;
        const int height = measure(widget);
        if (height == row.height) return;
        row.height = height;
        layOut();
        return;
    }
}

void DividedList::paintEvent(QPaintEvent* event) {
    const QRect area = event->rect();
    std::size_t index = rowAt(area.top() - 1);
    QPainter painter(this);
    painter.setPen(theme::withOpacity(theme::secondary(palette()), 0.35));
    for (; index < rows_.size() && tops_[index] - spacing_ - 1 <= area.bottom(); ++index) {
        // A row scrolled into sight before it was built: build it now.
        if (!rows_[index].widget) scheduleWork();
        if (!hasDivider(static_cast<qsizetype>(index))) continue;
        const int y = tops_[index] - spacing_ - 1;
        painter.drawLine(dividerIndent_, y, width() - 1, y);
    }
}

void DividedList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Rows that wrap their text may take another height at another width.
    if (event->size().width() != event->oldSize().width())
        for (Row& row : rows_) {
            if (row.widget && row.widget->hasHeightForWidth()) row.height = measure(row.widget);
            // A given-up row was measured at the old width: it counts as the others until built.
            if (!row.widget) row.height = -1;
        }
    layOut();
}

void DividedList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    watchScrolling();
    layOut();
    buildNearlyVisible(kSliceMilliseconds);
}

} // namespace reelmend
