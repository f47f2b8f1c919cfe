// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_dialog.h"

#include "help/help_search.h"
#include "platform/platform_words.h"
#include "ui/app_identity.h"
#include "ui/icons.h"
#include "ui/sheet_parts.h"
#include "ui/theme.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace reelmend {
namespace {

using namespace std::chrono_literals;

// Builds the help sheet as a fixed-size column: a header with the search field, a scrolling page
// with a section for each topic, and a footer whose button closes it. Typing in the field
// refreshes the completer's titles and the no-match line; picking a title or pressing Return can
// then lead to showTopic(). That method records the target and starts a short single-shot timer,
// whose timeout calls scrollTo() to animate the page's scroll bar to the section kept in
// sections_. The web link only emits a signal, so opening the address is left to whoever is
// connected.
QLabel* iconLabel(const QString& name, const QColor& color, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(iconPixmap(name, color, size, parent->devicePixelRatioF()));
    label->setFixedSize(size, size);
    return label;
}

} // namespace

// makeHeader() and makePage() fill the member pointers, so page_ has to exist before the animation
// is bound to its scroll bar. The topic is shown last because showTopic() uses both the timer and
// the animation.
HelpDialog::HelpDialog(std::optional<HelpTopic> initialTopic, const QUrl& vlcURL, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("helpDialog"));
    // The desktop adds the application's name after it.
    setWindowTitle(tr("Help"));
    setFixedSize(620, 650);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader());
    column->addWidget(sheetDivider(this));
    column->addWidget(makePage(vlcURL), 1);
    column->addWidget(sheetDivider(this));

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 16, 16, 16);
    footer->addStretch(1);
    auto* done = new QPushButton(tr("Done"), this);
    done->setObjectName(QStringLiteral("doneButton"));
    // As the default button it answers Return anywhere in the dialog that does not consume the
    // key; eventFilter() consumes it for a search field with text in it.
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(done);
    column->addLayout(footer);

    pendingScroll_ = new QTimer(this);
    pendingScroll_->setSingleShot(true);
    pendingScroll_->setInterval(150ms);
    // The target is read when the timer fires rather than captured when it starts, so the latest
    // topic asked for is the one scrolled to.
    connect(pendingScroll_, &QTimer::timeout, this, [this] {
        if (target_) scrollTo(*target_);
    });
    scrolling_ = new QPropertyAnimation(page_->verticalScrollBar(), "value", this);
    scrolling_->setDuration(250);
    scrolling_->setEasingCurve(QEasingCurve::InOutQuad);
    showTopic(initialTopic);
}

QWidget* HelpDialog::makeHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(16);
    auto* icon = appIconLabel(58, header);
    icon->setObjectName(QStringLiteral("helpIcon"));
    row->addWidget(icon);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    auto* name = sheetLabel(tr("Quillbrook Reelmend Help"), theme::title2(QFont::DemiBold), header);
    name->setObjectName(QStringLiteral("helpTitle"));
    // Wraps where a language's words run longer than the sheet is wide.
    auto* subtitle = sheetLabel(tr("Repair compatible AVI timelapses into playable MOV files"),
                                theme::body(), header, {.secondary = true, .wrap = true});
    subtitle->setObjectName(QStringLiteral("helpSubtitle"));
    titles->addWidget(name);
    titles->addWidget(subtitle);
    row->addLayout(titles);
    row->addStretch(1);

    // The same search as the Help menu's, picking a section on this page.
    search_ = new QLineEdit(header);
    search_->setObjectName(QStringLiteral("helpSheetSearch"));
    search_->setPlaceholderText(tr("Search Help"));
    search_->setClearButtonEnabled(true);
    search_->setFixedWidth(220);
    // Sends the field's key presses through eventFilter() before the field or the dialog can act
    // on them.
    search_->installEventFilter(this);
    results_ = new QStringListModel(this);
    auto* completer = new QCompleter(results_, search_);
    // searchHelpTopics() has already chosen the matches. The completer's usual filtering would
    // drop titles that do not begin with the typed text.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    search_->setCompleter(completer);
    connect(search_, &QLineEdit::textChanged, this, &HelpDialog::searchChanged);
    // The popup hands back only a title, so it is matched against every topic's title to find the
    // topic again. Text that equals none of them leaves the page alone.
    connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
            [this](const QString& picked) {
                for (HelpTopic topic : allHelpTopics())
                    if (title(topic) == picked) {
                        showTopic(topic);
                        return;
                    }
            });
    noMatch_ = sheetLabel(QString(), theme::caption(), header, {.secondary = true, .wrap = true});
    noMatch_->setObjectName(QStringLiteral("helpNoMatch"));
    noMatch_->hide();
    // Under the titles, so the title keeps its full width.
    titles->addSpacing(6);
    titles->addWidget(search_);
    titles->addWidget(noMatch_);
    return header;
}

QWidget* HelpDialog::makePage(const QUrl& vlcURL) {
    page_ = new QScrollArea(this);
    page_->setObjectName(QStringLiteral("helpPage"));
    // The content follows the viewport's width, so wrapped labels break again to fit and no
    // sideways scrolling is needed.
    page_->setWidgetResizable(true);
    page_->setFrameShape(QFrame::NoFrame);
    page_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(page_);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(24, 24, 24, 24);
    stack->setSpacing(22);
    for (HelpTopic topic : allHelpTopics()) {
        QWidget* section = makeSection(topic, vlcURL, content);
        // scrollTo() reads the section's y as a scroll position, which holds only while sections
        // are placed directly in the content widget.
        sections_.insert(topic, section);
        stack->addWidget(section);
    }
    auto* trademark =
        sheetLabel(trademarkNotice(), theme::caption(), content, {.secondary = true, .wrap = true});
    trademark->setObjectName(QStringLiteral("helpTrademarkNotice"));
    stack->addWidget(trademark);
    stack->addStretch(1);
    page_->setWidget(content);
    return page_;
}

// Puts an icon and a title above one of two bodies: the automatic options get a row each and a
// closing note, then return early; other topics get a single wrapped text, followed by a link for
// the VLC topic.
QWidget* HelpDialog::makeSection(HelpTopic topic, const QUrl& vlcURL, QWidget* parent) {
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("helpSection_") + rawValue(topic));
    auto* stack = new QVBoxLayout(section);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(topic == HelpTopic::automaticOptions ? 10 : 8);

    const QColor accent = theme::accent(palette());
    const QFont headline = theme::headline();
    auto* heading = new QHBoxLayout;
    heading->setSpacing(6);
    // The icon is as tall as the heading's font, so the two keep matching when the font size
    // changes.
    heading->addWidget(
        iconLabel(iconName(topic), accent, QFontMetrics(headline).height(), section));
    auto* headingTitle = sheetLabel(title(topic), headline, section);
    headingTitle->setObjectName(QStringLiteral("helpHeading"));
    theme::setTextColour(headingTitle, theme::accentText(palette()));
    heading->addWidget(headingTitle, 1);
    stack->addLayout(heading);

    if (topic == HelpTopic::automaticOptions) {
        const QFont mark = theme::caption(QFont::Bold);
        for (const HelpOption& option : automaticOptions()) {
            auto* row = new QHBoxLayout;
            row->setSpacing(8);
            auto* check = iconLabel(QStringLiteral("checkmark"), theme::green(palette()),
                                    QFontMetrics(mark).height(), section);
            // The margin moves the tick down 3 pixels towards the text's first line. The fixed
            // height grows by the same 3 so the drawing is not cut: a 12-pixel icon gets a label
            // 12 wide and 15 high, with the drawing in the lower 12.
            check->setContentsMargins(0, 3, 0, 0);
            check->setFixedSize(check->width(), check->height() + 3);
            check->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
            // The label is rich text, so both strings are escaped to keep a "<" or "&" in them
            // from being read as markup. Passing them in one arg() call also keeps a "%2" inside
            // the name from being replaced.
            auto* label = new QLabel(
                //: An automatic option in bold, then what it does.
                tr("<b>%1:</b> %2")
                    .arg(option.name.toHtmlEscaped(), option.description.toHtmlEscaped()),
                section);
            label->setObjectName(QStringLiteral("helpOption"));
            label->setTextFormat(Qt::RichText);
            label->setFont(theme::body());
            label->setWordWrap(true);
            // Top alignment keeps the tick beside the first line when the description wraps onto
            // more.
            row->addWidget(check, 0, Qt::AlignTop);
            row->addWidget(label, 1, Qt::AlignTop);
            stack->addLayout(row);
        }
        auto* note = sheetLabel(tr("All three options are enabled on first launch. "
                                   "Any changes you make are remembered the next "
                                   "time the app opens."),
                                theme::caption(), section, {.secondary = true, .wrap = true});
        note->setObjectName(QStringLiteral("helpNote"));
        stack->addWidget(note);
        return section;
    }

    // The namespace is needed here: the new variable is already in scope in its own initialiser
    // and would hide the function of the same name.
    auto* body = sheetLabel(reelmend::body(topic), theme::body(), section, {.wrap = true});
    body->setObjectName(QStringLiteral("helpBody"));
    stack->addWidget(body);
    if (topic == HelpTopic::vlc) {
        auto* link = webLink(platform_words::text(platform_words::vlcLink), vlcURL, section);
        link->setObjectName(QStringLiteral("vlcLink"));
        // The lambda keeps its own copy of the URL, since the parameter is a reference and the
        // link can be clicked long after this method returns.
        connect(link, &QLabel::linkActivated, this,
                [this, vlcURL] { emit webPageRequested(vlcURL); });
        stack->addWidget(link);
    }
    return section;
}

void HelpDialog::showTopic(std::optional<HelpTopic> topic) {
    target_ = topic;
    // A scroll still running towards an earlier topic would otherwise keep moving the bar after
    // the new request.
    scrolling_->stop();
    if (!topic) {
        pendingScroll_->stop();
        page_->verticalScrollBar()->setValue(0);
        return;
    }
    // Started a moment later, so the page is laid out when the scroll is measured.
    pendingScroll_->start();
}

void HelpDialog::scrollTo(HelpTopic topic) {
    QWidget* target = sections_.value(topic);
    // value() gives a null pointer for a topic that has no section.
    if (!target) return;
    QScrollBar* bar = page_->verticalScrollBar();
    scrolling_->stop();
    scrolling_->setStartValue(bar->value());
    // Sections near the end land as high as the scroll range allows.
    scrolling_->setEndValue(std::clamp(target->y(), bar->minimum(), bar->maximum()));
    scrolling_->start();
}

void HelpDialog::searchChanged(const QString& text) {
    QStringList titles;
    // The limit is the number of topics, so it does not cut the list short.
    for (const HelpSearchResult& result : searchHelpTopics(text, static_cast<int>(kHelpTopicCount)))
        titles.append(title(result));
    results_->setStringList(titles);
    // A field holding only spaces counts as no search, so it shows no message.
    const bool nothing = titles.isEmpty() && !text.trimmed().isEmpty();
    noMatch_->setText(nothing ? noHelpTopicsMatch(text) : QString());
    noMatch_->setVisible(nothing);
}

// Searches again for a single result instead of reading results_, which holds titles and not
// topics. Without a match the page stays where it is.
void HelpDialog::showFirstResult() {
    const QList<HelpSearchResult> found = searchHelpTopics(search_->text(), 1);
    if (!found.isEmpty()) showTopic(found.first().topic);
}

bool HelpDialog::eventFilter(QObject* watched, QEvent* event) {
    // Return in a non-empty search field goes to the first result instead of closing the sheet.
    if (watched == search_ && event->type() == QEvent::KeyPress && !search_->text().isEmpty()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            showFirstResult();
            // The key is consumed even when nothing matched; passed on, it could reach the default
            // button and close the sheet.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace reelmend
