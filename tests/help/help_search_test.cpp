// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_search.h"
#include "platform/platform_words.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace reelmend::test {
namespace {

// Checks the help: searching its topics, the table of topics and their texts, and the notifier
// that passes a picked topic on. One list of search cases serves two tests, first on a single
// thread and then on two at once, and its expected results rest on the order of the topic table.
// The notifier tests need a running QCoreApplication, because a pick is delivered when events are
// processed. The assertion here keeps a search result from existing without a topic.
static_assert(!std::is_default_constructible_v<HelpSearchResult>,
              "a result must always name a topic");

// Turns results into plain strings in the order found, so that a comparison also checks the
// ranking and a failure prints readable names.
std::vector<std::string> rawValues(const QList<HelpSearchResult>& results) {
    std::vector<std::string> raws;
    for (const auto& result : results) raws.push_back(rawValue(result.topic).toStdString());
    return raws;
}

// One search and the topics it must give, in order. An empty list means that nothing may be found.
struct SearchCase {
    const char* query;
    int limit;
    std::vector<std::string> expected;
};

// The list is a local static, which C++ initialises once even when threads arrive together, so
// both searching threads can read the same cases.
const std::vector<SearchCase>& searchCases() {
    // A topic matches when each token occurs somewhere in its title or keywords, in any order and
    // any case. "mov folder" finds savedFiles alone, because sameAVI and repair hold "mov" but not
    // "folder". The limit cuts the list from the end: "repair" matches four topics, and a limit of
    // 2 keeps the first two. Blank queries and limits of zero or less find nothing.
    static const std::vector<SearchCase> cases{
        {"  REPAIR  ", 10, {"howToUse", "savedFiles", "repair", "limitations"}},
        // Tokens are substrings, not words: "rep" is in "replay" too.
        {"rep", 10, {"howToUse", "savedFiles", "sameAVI", "repair", "limitations"}},
        {"auto play", 10, {"playlists", "automaticOptions"}},
        {"play auto", 10, {"playlists", "automaticOptions"}},
        {"auto\t\n  play", 10, {"playlists", "automaticOptions"}},
        {"vlc", 10, {"playlists", "vlc"}},
        {"VLC Player", 10, {"playlists", "vlc"}},
        {"mov folder", 10, {"savedFiles"}},
        // Words only in a title still count.
        {"reelmend", 10, {"updates"}},
        {"30 seconds", 10, {"incompatible"}},
        // Title and keywords are joined by a space, so nothing matches across the seam.
        {"againsame", 10, {}},
        {"repair xyz", 10, {}},
        {"repair", 2, {"howToUse", "savedFiles"}},
        {"repair", 1, {"howToUse"}},
        {"", 10, {}},
        {"   ", 10, {}},
        {"\n\t ", 10, {}},
        {"repair", 0, {}},
        {"repair", -1, {}},
    };
    return cases;
}

TEST(HelpSearchTest, FindsTopicsHoldingEveryTokenInTableOrder) {
    for (const auto& testCase : searchCases()) {
        SCOPED_TRACE(testing::Message()
                     << "query \"" << testCase.query << "\", limit " << testCase.limit);
        EXPECT_EQ(rawValues(searchHelpTopics(QString::fromUtf8(testCase.query), testCase.limit)),
                  testCase.expected);
    }
}

TEST(HelpSearchTest, GivesTheSameResultsOnOtherThreads) {
    // Two threads at once also race the first build of the lower-cased texts.
    std::vector<std::vector<std::string>> found[2];
    // Each thread fills its own element of found, so they need no lock. The expectations wait
    // until both threads have been joined.
    std::thread first([&] {
        for (const auto& c : searchCases())
            found[0].push_back(rawValues(searchHelpTopics(QString::fromUtf8(c.query), c.limit)));
    });
    std::thread second([&] {
        for (const auto& c : searchCases())
            found[1].push_back(rawValues(searchHelpTopics(QString::fromUtf8(c.query), c.limit)));
    });
    first.join();
    second.join();
    for (const auto& results : found) {
        // The size is asserted first because the loop uses one index for both lists.
        ASSERT_EQ(results.size(), searchCases().size());
        for (std::size_t i = 0; i < results.size(); ++i)
            EXPECT_EQ(results[i], searchCases()[i].expected) << searchCases()[i].query;
    }
}

// Pins the order as well as the texts. Search results follow this order, so moving a topic also
// changes what a limited search returns.
TEST(HelpTopicTest, TopicsHaveTheirRawValuesTitlesAndKeywordsInOrder) {
    struct Row {
        const char* raw;
        const char* title;
        const char* keywords;
    };
    // The keywords are search text, not something to tidy: "replay" under sameAVI, for example, is
    // why the query "rep" finds that topic.
    const Row table[] = {
        {"howToUse", "How to use the app",
         "how to use choose avi files drag drop start repair auto convert"},
        {"savedFiles", "Where repaired files are saved",
         "save repaired mov output folder beside original avi choose another folder"},
        {"sameAVI", "Dropping the same AVI again",
         "same avi previously converted existing fixed mov duplicate replay"},
        {"playlists", "Using playlists",
         "playlist multiple videos auto play autoplay closing vlc player stop next video single "
         "click expand collapse clear playlists"},
        {"highlighting", "Selection and playlist highlighting",
         "selection highlight green current playing playlist row"},
        {"incompatible", "Incompatible-video messages",
         "incompatible error red message banner 30 seconds failed file"},
        {"automaticOptions", "Automatic options",
         "automatic options auto convert autoplay auto play reveal when finished finder"},
        {"compatibleFiles", "Files this app is designed to fix",
         "compatible bambu lab motion jpeg mjpeg avi broken index unindexed video"},
        {"vlc", "VLC media player", "vlc videolan media player download mac video player"},
        {"updates", "Keeping Reelmend up to date",
         "updates check update daily automatic background silent latest version new version "
         "check for updates"},
        {"repair", "What the repair does",
         "repair lossless jpeg frames quicktime mov no recompression quality"},
        {"limitations", "Important limitations",
         "limitations missing frames codecs incompatible cannot repair every avi"},
        {"share", "Sharing a print",
         "share mp4 h264 post upload send phone messenger video site social length hold size "
         "small"},
        {"fetching", "Fetching from a printer",
         "fetch new printer network lan mode add printer access code trust key fingerprint "
         "download card delete secret store keyring kwallet"},
    };
    const auto& topics = allHelpTopics();
    // A topic added without a row here stops the test before the loop can index past the shorter
    // list.
    ASSERT_EQ(topics.size(), std::size(table));
    for (std::size_t i = 0; i < topics.size(); ++i) {
        SCOPED_TRACE(table[i].raw);
        EXPECT_EQ(rawValue(topics[i]), QString::fromUtf8(table[i].raw));
        EXPECT_EQ(title(topics[i]), QString::fromUtf8(table[i].title));
        // A search result must show the same title as the topic it holds.
        EXPECT_EQ(title(HelpSearchResult(topics[i])), QString::fromUtf8(table[i].title));
        // A build may add its desktop's own words after these.
        EXPECT_TRUE(keywords(topics[i]).startsWith(QString::fromUtf8(table[i].keywords)));
    }
}

TEST(HelpTopicTest, RawValuesRoundTripExactly) {
    // Counting distinct topics shows that the list holds no duplicate, which the round trip alone
    // would not reveal.
    QSet<HelpTopic> seen;
    for (const auto topic : allHelpTopics()) {
        EXPECT_EQ(helpTopicFromRawValue(rawValue(topic)), topic);
        seen.insert(topic);
    }
    EXPECT_EQ(seen.size(), kHelpTopicCount);
    // The lookup neither trims nor ignores case, and it does not accept a title in place of a raw
    // value. Anything but an exact match gives nullopt.
    for (const char* raw :
         {"HowToUse", "", "vlc ", " vlc", "VLC", "sameavi", "howToUse\n", "How to use the app"})
        EXPECT_EQ(helpTopicFromRawValue(QString::fromUtf8(raw)), std::nullopt) << raw;
}

// Picking a topic queues the signal instead of sending it at once, so the caller finishes before
// any receiver runs. Two picks stay two signals, in the order they were made.
TEST(HelpTopicNotifierTest, EmitsTheRawValueOnlyOnceTheEventLoopRuns) {
    HelpTopicNotifier notifier;
    QSignalSpy spy(&notifier, &HelpTopicNotifier::showHelpTopicRequested);
    notifier.performAction(HelpSearchResult(HelpTopic::sameAVI));
    notifier.performAction(HelpSearchResult(HelpTopic::vlc));
    EXPECT_EQ(spy.count(), 0);
    QCoreApplication::processEvents();
    // Asserted rather than expected, because the next lines read both entries.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("sameAVI"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("vlc"));
}

TEST(HelpTopicNotifierTest, PickFromAnotherThreadIsDeliveredOnTheNotifiersThread) {
    HelpTopicNotifier notifier;
    QThread* deliveredOn = nullptr;
    QString delivered;
    // No receiver object is given, so the lambda runs on whichever thread emits the signal. That
    // is what makes the recorded thread meaningful.
    QObject::connect(&notifier, &HelpTopicNotifier::showHelpTopicRequested,
                     [&](const QString& raw) {
                         deliveredOn = QThread::currentThread();
                         delivered = raw;
                     });
    std::thread picker([&] { notifier.performAction(HelpSearchResult(HelpTopic::limitations)); });
    // Once joined, the picking thread is gone. The pick must still be waiting, and the variables
    // can be read without a race.
    picker.join();
    EXPECT_TRUE(delivered.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, QStringLiteral("limitations"));
    EXPECT_EQ(deliveredOn, QCoreApplication::instance()->thread());
}

TEST(HelpTopicNotifierTest, PendingPickDiesWithTheNotifier) {
    // Made on the heap so that it can be destroyed between the pick and the event loop's next
    // turn.
    auto* notifier = new HelpTopicNotifier;
    bool emitted = false;
    QObject::connect(notifier, &HelpTopicNotifier::showHelpTopicRequested, [&] { emitted = true; });
    notifier->performAction(HelpSearchResult(HelpTopic::repair));
    // The queued call belongs to the notifier, so deleting it must drop the call rather than leave
    // it to run on a dead object.
    delete notifier;
    QCoreApplication::processEvents();
    EXPECT_FALSE(emitted);
}

} // namespace
} // namespace reelmend::test

namespace reelmend {
namespace {

TEST(HelpTopicTest, EveryTopicIsOneCompleteEntry) {
    for (const HelpTopic topic : allHelpTopics()) {
        SCOPED_TRACE(rawValue(topic).toStdString());
        EXPECT_FALSE(title(topic).isEmpty());
        EXPECT_FALSE(keywords(topic).isEmpty());
        EXPECT_FALSE(iconName(topic).isEmpty());
        // The options topic is its list of options instead of a text.
        EXPECT_EQ(body(topic).isEmpty(), topic == HelpTopic::automaticOptions);
    }
    EXPECT_EQ(automaticOptions().size(), 3);
}

} // namespace
} // namespace reelmend

namespace reelmend {
namespace {

// Nothing the help shows on Linux names the Mac's own things; the Mac's words still find topics.
TEST(HelpTopicTest, LinuxTextsNameNoMacThings) {
    // The match is case-sensitive and takes whole words, so a lower-case "mac" or a longer word
    // that contains "Mac" does not count.
    const QRegularExpression macWords(QStringLiteral("\\b(Mac|macOS|Finder|iPhone)\\b"));
    QStringList shown;
    // Keywords are left out on purpose: they are for searching and do contain words such as
    // "finder".
    for (const HelpTopic topic : allHelpTopics()) shown << title(topic) << body(topic);
    for (const HelpOption& option : automaticOptions()) shown << option.name << option.description;
    for (const char* word : {platform_words::appEdition, platform_words::showInFileManager,
                             platform_words::autoPlayTooltip, platform_words::vlcLink})
        shown << QString::fromUtf8(word);
    for (const QString& text : shown) EXPECT_FALSE(text.contains(macWords)) << text.toStdString();
    EXPECT_TRUE(body(HelpTopic::updates).contains(QStringLiteral("Help ▸ Check for Updates…")));

    // "finder" comes from the keywords common to all builds. "file manager" and "linux" are not
    // among those, so finding them shows that this desktop's own words were added.
    const struct {
        const char* query;
        HelpTopic first;
    } searches[] = {{"finder", HelpTopic::automaticOptions},
                    {"file manager", HelpTopic::automaticOptions},
                    {"linux", HelpTopic::vlc}};
    for (const auto& s : searches) {
        SCOPED_TRACE(s.query);
        const QList<HelpSearchResult> found = searchHelpTopics(QString::fromUtf8(s.query), 12);
        // An empty list has no front, so the test must stop here if nothing was found.
        ASSERT_FALSE(found.isEmpty());
        EXPECT_EQ(found.front().topic, s.first);
    }
}

} // namespace
} // namespace reelmend
