// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_search.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QStringList>

namespace reelmend {

namespace {

// Lower-cased title and keywords of every topic, built once; static initialisation is
// thread-safe, so concurrent first searches are fine.
const std::array<QString, kHelpTopicCount>& searchTexts() {
    static const std::array<QString, kHelpTopicCount> texts = [] {
        std::array<QString, kHelpTopicCount> built;
        // Each text goes in the slot of its topic's value, so lookups do not depend on the order
        // in which topics are listed.
        for (const auto topic : allHelpTopics())
            built[static_cast<std::size_t>(topic)] =
                (title(topic) + QLatin1Char(' ') + keywords(topic)).toLower();
        return built;
    }();
    return texts;
}

// Splits at every whitespace character; runs of whitespace give no empty tokens.
QStringList tokens(const QString& text) {
    QStringList result;
    qsizetype start = -1;
    // Runs one step past the end and counts that step as a space, which closes a word that reaches
    // the end. For "auto  play" it appends mid(0, 4) at index 4, skips index 5, then appends
    // mid(6, 4) at index 10.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || text.at(i).isSpace();
        if (!space && start < 0) start = i;
        if (space && start >= 0) {
            result.append(text.mid(start, i - start));
            start = -1;
        }
    }
    return result;
}

} // namespace

QList<HelpSearchResult> searchHelpTopics(const QString& query, int resultLimit) {
    QList<HelpSearchResult> results;
    const QString normalized = query.trimmed().toLower();
    // A blank query would otherwise match every topic, since no word could fail. The limit must be
    // at least 1 because it is checked after a result is added.
    if (normalized.isEmpty() || resultLimit <= 0) return results;
    const QStringList words = tokens(normalized);
    const auto& texts = searchTexts();
    for (const auto topic : allHelpTopics()) {
        const QString& text = texts[static_cast<std::size_t>(topic)];
        bool matches = true;
        for (const auto& word : words) {
            // Words match in any order and inside longer words: "dup avi" finds sameAVI through
            // "duplicate" and "avi".
            if (!text.contains(word)) {
                matches = false;
                break;
            }
        }
        if (!matches) continue;
        results.append(HelpSearchResult(topic));
        if (results.size() >= resultLimit) break;
    }
    return results;
}

QString title(const HelpSearchResult& result) {
    return title(result.topic);
}

QString noHelpTopicsMatch(const QString& query) {
    //: %1 is what the user typed into the help search.
    return QCoreApplication::translate("HelpSearch", "No help topics match “%1”.")
        .arg(query.trimmed());
}

void HelpTopicNotifier::performAction(const HelpSearchResult& result) {
    // The raw value is copied into the call before it is queued, so the caller's result may be
    // gone by delivery. With the notifier as context, a call still waiting when it is destroyed is
    // dropped.
    QMetaObject::invokeMethod(
        this, [this, raw = rawValue(result.topic)] { emit showHelpTopicRequested(raw); },
        Qt::QueuedConnection);
}

} // namespace reelmend
