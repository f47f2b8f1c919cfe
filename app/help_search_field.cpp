// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_search_field.h"

#include "help/help_search.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace reelmend {
namespace {

// Searches help topics as the user types and opens the picked one through the notifier. Each text
// change rebuilds the result list, and the widget shows either results, a no-match label or
// neither. Enter and clicks are both turned into itemActivated, so one handler opens the topic,
// empties the query and reports the pick.
constexpr int kResultLimit = 12;

} // namespace

HelpSearchField::HelpSearchField(HelpTopicNotifier& notifier, QWidget* parent)
    : QWidget(parent)
    , notifier_(notifier)
    , query_(new QLineEdit(this))
    , results_(new QListWidget(this))
    , noMatch_(new QLabel(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    query_->setObjectName(QStringLiteral("helpSearchField"));
    query_->setPlaceholderText(tr("Search"));
    query_->setClearButtonEnabled(true);
    results_->setObjectName(QStringLiteral("helpSearchResults"));
    results_->setVisible(false);
    results_->setMinimumWidth(260);
    noMatch_->setObjectName(QStringLiteral("helpSearchNoMatch"));
    noMatch_->setTextFormat(Qt::PlainText);
    noMatch_->setWordWrap(true);
    noMatch_->setVisible(false);
    column->addWidget(query_);
    column->addWidget(results_);
    column->addWidget(noMatch_);

    connect(query_, &QLineEdit::textChanged, this, &HelpSearchField::refresh);
    // Enter picks the first result, and does nothing while the list is empty.
    connect(query_, &QLineEdit::returnPressed, this, [this] {
        if (results_->count() > 0) emit results_->itemActivated(results_->item(0));
    });
    connect(results_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The topic is copied out first: clearing the query below runs refresh(), which deletes
        // this item.
        const auto topic = static_cast<HelpTopic>(item->data(Qt::UserRole).toInt());
        notifier_.performAction(HelpSearchResult(topic));
        query_->clear();
        emit topicPicked();
    });
    connect(results_, &QListWidget::itemClicked, results_, &QListWidget::itemActivated);
}

// Runs on every edit, including the clear() after a pick, so the hidden and shown parts always
// follow the current text.
void HelpSearchField::refresh(const QString& query) {
    results_->clear();
    for (const HelpSearchResult& result : searchHelpTopics(query, kResultLimit)) {
        // Passing the list as parent appends the item and makes the list its owner;
        // results_->clear() deletes it.
        auto* item = new QListWidgetItem(title(result), results_);
        item->setData(Qt::UserRole, static_cast<int>(result.topic));
    }
    results_->setVisible(results_->count() > 0);
    // A query of blanks alone counts as no search, so it doesn't bring up the no-match text.
    const bool nothing = results_->count() == 0 && !query.trimmed().isEmpty();
    noMatch_->setText(nothing ? noHelpTopicsMatch(query) : QString());
    noMatch_->setVisible(nothing);
    // Row 0 stands for the height of every row, plus 6 pixels: 3 rows of 20 pixels give 66.
    results_->setFixedHeight(
        results_->count() > 0 ? results_->sizeHintForRow(0) * results_->count() + 6 : 0);
    adjustSize();
}

} // namespace reelmend
