// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_topic.h"

#include "platform/platform_words.h"

#include <QCoreApplication>

namespace reelmend {

namespace {

// One help topic, everything about it in one place.
struct TopicTexts {
    // Identifies the topic outside the enumeration and is not translated. It must be unique,
    // because helpTopicFromRawValue returns the first match, and changing it means code that still
    // holds the old string no longer gets the topic back.
    const char* raw;
    // English source text. The table is constant and cannot hold translated strings, so the macro
    // only marks the text for extraction and title() looks up the translation at each call. The
    // context "HelpTopic" has to be the same in both places or the lookup finds nothing.
    const char* title;
    // Together with the title, this is all that search looks at; the body is not searched.
    // "chevron" stands only in the playlists body and so finds nothing, while "fingerprint" finds
    // fetching because it is listed here. A word added to a body that people may search for
    // belongs here too.
    const char* keywords;
    // A symbol name, passed on as it stands and not translated. It does not identify a topic:
    // incompatible and limitations share one, and so do vlc and share.
    const char* icon;
    // Must be an empty string rather than a null pointer when there is no text, because body()
    // reads its first character. A blank line inside the text, as in the fetching topic, separates
    // paragraphs.
    const char* body; // empty for the options topic, which is a list of options
};

// Indexed by the enumeration's value.
constexpr std::array<TopicTexts, kHelpTopicCount> kTexts{{
    {"howToUse", QT_TRANSLATE_NOOP("HelpTopic", "How to use the app"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic",
                       "how to use choose avi files drag drop start repair auto convert"),
     "1.circle.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "Drag one or more AVI files into the large drop area, or click Choose "
                       "AVI Files. With Auto convert enabled, repair begins immediately. "
                       "Otherwise, click Start Repair.")},
    {"savedFiles", QT_TRANSLATE_NOOP("HelpTopic", "Where repaired files are saved"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic",
                       "save repaired mov output folder beside original avi choose another "
                       "folder"),
     "2.circle.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "By default, each repaired MOV is saved beside its original AVI file. "
                       "The original AVI is never changed. Click Choose Another Folder when "
                       "you prefer one shared output folder.")},
    {"sameAVI", QT_TRANSLATE_NOOP("HelpTopic", "Dropping the same AVI again"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic",
                       "same avi previously converted existing fixed mov duplicate replay"),
     "arrow.clockwise.circle.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "When an existing fixed MOV is found, the app does not make another "
                       "copy. The matching video is selected with a green accent and border, "
                       "and the existing MOV plays when Auto play is enabled.")},
    {"playlists", QT_TRANSLATE_NOOP("HelpTopic", "Using playlists"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic",
                       "playlist multiple videos auto play autoplay closing vlc player stop "
                       "next video single click expand collapse clear playlists"),
     "list.number",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "Dropping several AVI files with Auto play enabled creates a playlist "
                       "above the Videos list. It stays expanded while playing, then "
                       "collapses to one saved line when finished. Click the playlist line or "
                       "chevron once to expand or collapse it, or click Clear Playlists to "
                       "remove finished playlist history. Closing the VLC or other "
                       "media-player window does not stop Reelmend’s playlist; after the "
                       "current video’s scheduled playback time, the app will open the next "
                       "video. To stop the remaining playlist from opening automatically, "
                       "turn off Auto play in Reelmend.")},
    {"highlighting", QT_TRANSLATE_NOOP("HelpTopic", "Selection and playlist highlighting"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic", "selection highlight green current playing playlist row"),
     "rectangle.and.hand.point.up.left.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "Only the video involved in the current action receives the temporary "
                       "green row highlight. During a multi-video playlist, the app stays "
                       "near the Playlists area and highlights the currently playing entry "
                       "inside the expanded playlist instead of scrolling the Videos list.")},
    {"incompatible", QT_TRANSLATE_NOOP("HelpTopic", "Incompatible-video messages"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic", "incompatible error red message banner 30 seconds failed file"),
     "exclamationmark.triangle.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "A file that is not compatible displays a red message explaining why. "
                       "The message remains visible for about 30 seconds unless you close it "
                       "with the X. Beginning another action clears the old message "
                       "immediately.")},
    {"automaticOptions", QT_TRANSLATE_NOOP("HelpTopic", "Automatic options"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic", "automatic options auto convert autoplay auto play reveal when "
                                    "finished finder file manager"),
     "checkmark.square.fill", ""},
    {"compatibleFiles", QT_TRANSLATE_NOOP("HelpTopic", "Files this app is designed to fix"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic",
                       "compatible bambu lab motion jpeg mjpeg avi broken index unindexed "
                       "video"),
     "film.stack.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "The app is designed for Bambu Lab compatible 3D printer timelapse AVI "
                       "files that contain Motion JPEG (MJPEG) video but have a missing or "
                       "broken AVI index. These files may play on a phone while a desktop "
                       "video player cannot seek correctly or stops before the end.")},
    {"vlc", QT_TRANSLATE_NOOP("HelpTopic", "VLC media player"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic", "vlc videolan media player download mac video player linux"),
     "play.rectangle.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "VLC is not required to use Reelmend, but it can be useful for testing "
                       "troublesome AVI files and playing many video formats on this "
                       "computer.")},
    {"updates", QT_TRANSLATE_NOOP("HelpTopic", "Keeping Reelmend up to date"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic",
                       "updates check update daily automatic background silent latest version "
                       "new version check for updates"),
     "arrow.triangle.2.circlepath.circle.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "The Quillbrook website edition silently checks for a newer version "
                       "when the app is used, with network checks limited to no more than "
                       "once every 24 hours. If the app remains open for several days, it "
                       "continues checking on that schedule. Automatic checks never interrupt "
                       "you when the server is unavailable. You can test the same update "
                       "connection at any time from Help ▸ Check for Updates…. A newer "
                       "version appears as an update notice; otherwise the manual check "
                       "confirms that you are up to date.")},
    {"repair", QT_TRANSLATE_NOOP("HelpTopic", "What the repair does"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic",
                       "repair lossless jpeg frames quicktime mov no recompression quality"),
     "wrench.and.screwdriver.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "The app reads the recoverable JPEG video frames and writes them into "
                       "a newly indexed QuickTime MOV container. It does not recompress the "
                       "frames, so image quality is preserved and conversion is normally "
                       "fast.")},
    {"limitations", QT_TRANSLATE_NOOP("HelpTopic", "Important limitations"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic",
                       "limitations missing frames codecs incompatible cannot repair every "
                       "avi"),
     "exclamationmark.triangle.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "The app cannot recreate frames that were never recorded or are "
                       "physically missing from the AVI. It is not a general repair tool for "
                       "every AVI codec. Files that do not contain compatible Motion JPEG "
                       "frames may be rejected rather than converted incorrectly.")},
    {"share", QT_TRANSLATE_NOOP("HelpTopic", "Sharing a print"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic",
                       "share mp4 h264 post upload send phone messenger video site social "
                       "length hold size small"),
     "play.rectangle.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "Click Share… on a repaired video, or choose File ▸ Share Video…, to make "
                       "a small MP4 that phones, messengers and video sites take. Choose how "
                       "long it lasts (60, 30 or 15 seconds, or the whole print at its own "
                       "speed), how long the finished print stays on screen at the end, and its "
                       "size. The MP4 is saved beside the repaired movie as its name followed by "
                       "_share.mp4, or in the chosen output folder; the AVI and the repaired MOV "
                       "are never changed.")},
    {"fetching", QT_TRANSLATE_NOOP("HelpTopic", "Fetching from a printer"),
     //: Search words for this help topic, never shown: lower case, separated by spaces.
     QT_TRANSLATE_NOOP("HelpTopic",
                       "fetch new printer network lan mode add printer access code trust key "
                       "fingerprint download card delete secret store keyring kwallet"),
     "arrow.down.circle.fill",
     QT_TRANSLATE_NOOP("HelpTopic",
                       "The printer must be on the same network as this computer, with LAN "
                       "mode turned on. Click Add Printer… in the Printers section or choose "
                       "File ▸ Add Printer…, pick the printer or type its address, and enter its "
                       "access code from Settings ▸ Network on the printer's screen.\n\n"
                       "Before the code is sent, Reelmend shows the printer's key fingerprint; "
                       "trusting it adds the printer. If the printer's key later changes, "
                       "Reelmend stops fetching from it until you remove the printer and add it "
                       "again.\n\n"
                       "Click Fetch New on a printer for every finished timelapse not fetched "
                       "before, or Fetch for one. While Reelmend is open, each print's timelapse "
                       "is also fetched as the print finishes (an option). Fetched timelapses go "
                       "to the "
                       "folder set in Options…, each AVI beside its repaired movie.\n\n"
                       "Deleting timelapses from the printer is off by default; when on, a "
                       "timelapse is deleted only after its video and movie are complete and "
                       "saved.\n\n"
                       "The access code is kept in the desktop's secret store (GNOME Keyring or "
                       "KWallet), never in the settings file; without one, Reelmend keeps it "
                       "only until it quits.")},
}};

// Every text accessor below goes through here. The rows of kTexts must stand in the order of the
// enumeration: two swapped rows still compile, but each topic then shows the other's texts. A row
// too few also compiles and leaves null pointers in the last entry, while a row too many does not.
// The reference points into static data, so it stays valid for the whole run.
const TopicTexts& textsOf(HelpTopic topic) {
    // The value is used as an index without a range check, so the topic must be one of the
    // enumerators. Text from outside should come in through helpTopicFromRawValue, which gives
    // nothing for an unknown name, and not through a cast from a number.
    return kTexts[static_cast<std::size_t>(topic)];
}

} // namespace

// The order here is the order in which search tries the topics. As search stops at its limit, it
// also decides which topics are kept: with a limit of 1, a word found in both howToUse and
// savedFiles, such as "avi", gives howToUse.
const std::array<HelpTopic, kHelpTopicCount>& allHelpTopics() {
    // A new topic has to be added here as well as to kTexts. If the count grows and this list does
    // not, the code still compiles: the last slot gets value 0, which is howToUse, so that topic
    // is listed twice and the new one can be found neither by search nor by its raw value.
    static constexpr std::array<HelpTopic, kHelpTopicCount> topics{
        HelpTopic::howToUse,
        HelpTopic::savedFiles,
        HelpTopic::sameAVI,
        HelpTopic::playlists,
        HelpTopic::highlighting,
        HelpTopic::incompatible,
        HelpTopic::automaticOptions,
        HelpTopic::compatibleFiles,
        HelpTopic::vlc,
        HelpTopic::updates,
        HelpTopic::repair,
        HelpTopic::limitations,
        HelpTopic::share,
        HelpTopic::fetching,
    };
    return topics;
}

// The inverse of helpTopicFromRawValue: passing the result back gives the same topic.
// HelpTopicNotifier sends this string with its signal, so a receiver needs that function to get
// the topic again.
QString rawValue(HelpTopic topic) {
    // Read as Latin-1, the same way helpTopicFromRawValue compares it, so that both directions
    // agree on the characters.
    return QString::fromLatin1(textsOf(topic).raw);
}

// Takes a string that may come from anywhere and gives a topic only for an exact match, case
// included: "vlc" is found, but "VLC", " vlc" and an empty string are not. Titles are not
// accepted, as they change with the language.
std::optional<HelpTopic> helpTopicFromRawValue(const QString& raw) {
    // Walks the listed topics rather than the rows of the table, so a topic missing from
    // allHelpTopics is not recognised even if it has a row.
    for (const auto topic : allHelpTopics())
        if (raw == QLatin1String(textsOf(topic).raw)) return topic;
    // An unknown name is an ordinary outcome that the caller has to handle; no default topic takes
    // its place.
    return std::nullopt;
}

// Looked up at each call, so a title fetched after a translator is installed comes in the new
// language, while a string fetched earlier keeps the old one. Without a translation the English
// text comes back.
QString title(HelpTopic topic) {
    return QCoreApplication::translate("HelpTopic", textsOf(topic).title);
}

// Meant for matching, not for display, since the result may hold two languages in a row. The
// English title is not added, so a word that should be found in English whatever the language has
// to be among the keywords.
QString keywords(HelpTopic topic) {
    // The words in the user's language, and the English ones, which many still type.
    const char* english = textsOf(topic).keywords;
    // With no translation installed, or none for these words, this gives the English source text
    // itself, which the next line relies on to tell the two cases apart.
    const QString translated = QCoreApplication::translate("HelpTopic", english);
    // Keeps the English words from appearing twice. The comparison reads them as Latin-1 and the
    // line below as UTF-8, which is the same for these words because they are all ASCII. With a
    // non-ASCII letter the test would not see them as equal, and the words would be repeated,
    // which costs length but does not change what matches.
    if (translated == QLatin1String(english)) return translated;
    // The space keeps the last translated word and the first English one apart. Search looks for
    // substrings, so without it a query could match letters running across the join.
    return translated + u' ' + QString::fromUtf8(english);
}

// Gives a name and not an image; turning it into something drawn is up to the caller.
QString iconName(HelpTopic topic) {
    return QString::fromLatin1(textsOf(topic).icon);
}

// An empty result means the topic has no running text. In the table that holds for
// automaticOptions alone, whose content comes from automaticOptions() instead, so a view has to
// treat that case separately rather than show a blank page.
QString body(HelpTopic topic) {
    const char* text = textsOf(topic).body;
    // Tests the first character, so an empty source text never reaches the translator and gives an
    // empty string in every language.
    return *text ? QCoreApplication::translate("HelpTopic", text) : QString();
}

// Supplies the content of the topic whose body is empty, each entry pairing an option's name with
// its explanation. Two explanations come from platform_words instead of being written here, so a
// change of wording for those belongs there. None of this text is searched: an option is found
// through the keywords of the automaticOptions topic, so a new option needs its words added there
// as well.
QList<HelpOption> automaticOptions() {
    // Made anew each time, in the language the application speaks now.
    return {
        {QCoreApplication::translate("HelpTopic", "Auto convert"),
         QCoreApplication::translate(
             "HelpTopic", "Starts repairing as soon as a compatible AVI file is added.")},
        {QCoreApplication::translate("HelpTopic", "Reveal when finished"),
         platform_words::text(platform_words::revealOption)},
        {QCoreApplication::translate("HelpTopic", "Auto play"),
         platform_words::text(platform_words::autoPlayOption)},
    };
}

} // namespace reelmend
