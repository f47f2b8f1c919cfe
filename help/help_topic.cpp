// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_topic.h"

#include "platform/platform_words.h"

namespace reelmend {

namespace {

// One help topic, everything about it in one place.
struct TopicTexts {
    const char* raw;
    const char* title;
    const char* keywords;
    const char* icon;
    const char* body; // empty for the options topic, which is a list of options
};

// Indexed by the enumeration's value.
constexpr std::array<TopicTexts, kHelpTopicCount> kTexts{{
    {"howToUse", "How to use the app",
     "how to use choose avi files drag drop start repair auto convert", "1.circle.fill",
     "Drag one or more AVI files into the large drop area, or click Choose AVI "
     "Files. With Auto convert enabled, repair begins immediately. Otherwise, click "
     "Start Repair."},
    {"savedFiles", "Where repaired files are saved",
     "save repaired mov output folder beside original avi choose another folder", "2.circle.fill",
     "By default, each repaired MOV is saved beside its original AVI file. The "
     "original AVI is never changed. Click Choose Another Folder when you prefer one "
     "shared output folder."},
    {"sameAVI", "Dropping the same AVI again",
     "same avi previously converted existing fixed mov duplicate replay",
     "arrow.clockwise.circle.fill",
     "When an existing fixed MOV is found, the app does not make another copy. The "
     "matching video is selected with a green accent and border, and the existing "
     "MOV plays when Auto play is enabled."},
    {"playlists", "Using playlists",
     "playlist multiple videos auto play autoplay closing vlc player stop next video "
     "single click expand collapse clear playlists",
     "list.number",
     "Dropping several AVI files with Auto play enabled creates a playlist above the "
     "Videos list. It stays expanded while playing, then collapses to one saved line "
     "when finished. Click the playlist line or chevron once to expand or collapse "
     "it, or click Clear Playlists to remove finished playlist history. Closing the "
     "VLC or other media-player window does not stop Reelmend’s playlist; after the "
     "current video’s scheduled playback time, the app will open the next video. To "
     "stop the remaining playlist from opening automatically, turn off Auto play in "
     "Reelmend."},
    {"highlighting", "Selection and playlist highlighting",
     "selection highlight green current playing playlist row",
     "rectangle.and.hand.point.up.left.fill",
     "Only the video involved in the current action receives the temporary green row "
     "highlight. During a multi-video playlist, the app stays near the Playlists "
     "area and highlights the currently playing entry inside the expanded playlist "
     "instead of scrolling the Videos list."},
    {"incompatible", "Incompatible-video messages",
     "incompatible error red message banner 30 seconds failed file",
     "exclamationmark.triangle.fill",
     "A file that is not compatible displays a red message explaining why. The "
     "message remains visible for about 30 seconds unless you close it with the X. "
     "Beginning another action clears the old message immediately."},
    {"automaticOptions", "Automatic options",
     "automatic options auto convert autoplay auto play reveal when finished finder",
     "checkmark.square.fill", ""},
    {"compatibleFiles", "Files this app is designed to fix",
     "compatible bambu lab motion jpeg mjpeg avi broken index unindexed video", "film.stack.fill",
     "The app is designed for Bambu Lab compatible 3D printer timelapse AVI files "
     "that contain Motion JPEG (MJPEG) video but have a missing or broken AVI index. "
     "These files may play on {phone} while {player} cannot seek correctly or stops before "
     "the end."},
    {"vlc", "VLC media player", "vlc videolan media player download mac video player",
     "play.rectangle.fill",
     "VLC is not required to use Reelmend, but it can be useful for testing "
     "troublesome AVI files and playing many video formats {computer}."},
    {"updates", "Keeping Reelmend up to date",
     "updates check update daily automatic background silent latest version new "
     "version check for updates",
     "arrow.triangle.2.circlepath.circle.fill",
     "The Quillbrook website edition silently checks for a newer version when the "
     "app is used, with network checks limited to no more than once every 24 hours. "
     "If the app remains open for several days, it continues checking on that "
     "schedule. Automatic checks never interrupt you when the server is unavailable. "
     "You can test the same update connection at any time from {updatesMenu}. A newer version "
     "appears as an "
     "update notice; otherwise the "
     "manual check confirms that you are up to date."},
    {"repair", "What the repair does",
     "repair lossless jpeg frames quicktime mov no recompression quality",
     "wrench.and.screwdriver.fill",
     "The app reads the recoverable JPEG video frames and writes them into a newly "
     "indexed QuickTime MOV container. It does not recompress the frames, so image "
     "quality is preserved and conversion is normally fast."},
    {"limitations", "Important limitations",
     "limitations missing frames codecs incompatible cannot repair every avi",
     "exclamationmark.triangle.fill",
     "The app cannot recreate frames that were never recorded or are physically "
     "missing from the AVI. It is not a general repair tool for every AVI codec. "
     "Files that do not contain compatible Motion JPEG frames may be rejected rather "
     "than converted incorrectly."},
}};

const TopicTexts& textsOf(HelpTopic topic) {
    return kTexts[static_cast<std::size_t>(topic)];
}

} // namespace

const std::array<HelpTopic, kHelpTopicCount>& allHelpTopics() {
    static constexpr std::array<HelpTopic, kHelpTopicCount> topics{
        HelpTopic::howToUse,         HelpTopic::savedFiles,      HelpTopic::sameAVI,
        HelpTopic::playlists,        HelpTopic::highlighting,    HelpTopic::incompatible,
        HelpTopic::automaticOptions, HelpTopic::compatibleFiles, HelpTopic::vlc,
        HelpTopic::updates,          HelpTopic::repair,          HelpTopic::limitations,
    };
    return topics;
}

QString rawValue(HelpTopic topic) {
    return QString::fromLatin1(textsOf(topic).raw);
}

std::optional<HelpTopic> helpTopicFromRawValue(const QString& raw) {
    for (const auto topic : allHelpTopics())
        if (raw == QLatin1String(textsOf(topic).raw)) return topic;
    return std::nullopt;
}

QString title(HelpTopic topic) {
    return QString::fromUtf8(textsOf(topic).title);
}

QString keywords(HelpTopic topic) {
    QString words = QString::fromUtf8(textsOf(topic).keywords);
    if (topic == HelpTopic::automaticOptions)
        words += QString::fromUtf8(platform_words::revealSearchWords);
    if (topic == HelpTopic::vlc) words += QString::fromUtf8(platform_words::playerSearchWords);
    return words;
}

QString iconName(HelpTopic topic) {
    return QString::fromLatin1(textsOf(topic).icon);
}

QString body(HelpTopic topic) {
    // The words that name the desktop are filled in for the build's platform.
    return QString::fromUtf8(textsOf(topic).body)
        .replace(QStringLiteral("{phone}"), QString::fromUtf8(platform_words::phone))
        .replace(QStringLiteral("{player}"), QString::fromUtf8(platform_words::stuckPlayer))
        .replace(QStringLiteral("{computer}"), QString::fromUtf8(platform_words::onThisComputer))
        .replace(QStringLiteral("{updatesMenu}"),
                 QString::fromUtf8(platform_words::checkForUpdatesMenu));
}

const QList<HelpOption>& automaticOptions() {
    static const QList<HelpOption> options{
        {QStringLiteral("Auto convert"),
         QStringLiteral("Starts repairing as soon as a compatible AVI file is added.")},
        {QStringLiteral("Reveal when finished"), QString::fromUtf8(platform_words::revealOption)},
        {QStringLiteral("Auto play"), QString::fromUtf8(platform_words::autoPlayOption)},
    };
    return options;
}

} // namespace reelmend
