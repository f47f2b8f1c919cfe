// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/card_names.h"

#include "engine/utf8.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace reelmend {
namespace {

// Decides which names from the card may be used, tells timelapses by their extension, and builds
// local names from job names. nameAfterJob joins the text from cleanJobName with the time found in
// the card's name, or else its stem. It does not check the card's name itself, so isSafeCardName
// has to come first, as in readCard. The limit here covers the job part alone, so a finished name
// can be longer.
constexpr std::size_t kJobNameLimit = 120;

std::string_view extensionOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

// A name whose only dot comes first is all stem; "a.b.avi" gives "a.b".
std::string_view stemOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which plain char can hold for bytes
               // above 0x7f, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Bytes from 0x80 up are not counted, so the parts of multi-byte UTF-8 characters pass.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// The UTF-8 characters of text, each as its bytes; bytes that start or continue no valid
// character are dropped.
template <typename Visit> void forEachCharacter(std::string_view text, Visit visit) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceLength(text.substr(i));
        // Stepping over one byte lets reading resume at the next valid character; without it the
        // loop would never end.
        if (length == 0) {
            ++i;
            continue;
        }
        visit(text.substr(i, length));
        i += length;
    }
}

} // namespace

bool isSafeCardName(std::string_view name) {
    if (name.empty() || name.front() == '-' || name.front() == '.') return false;
    // Two dots are refused anywhere, so "a..b.avi" fails too.
    if (name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return isControl(static_cast<unsigned char>(c)); });
}

TimelapseKind timelapseKind(std::string_view name) {
    const std::string_view extension = extensionOf(name);
    if (equalsIgnoringCase(extension, "avi")) return TimelapseKind::avi;
    if (equalsIgnoringCase(extension, "mp4")) return TimelapseKind::mp4;
    return TimelapseKind::none;
}

std::optional<std::string> timelapseTimeInName(std::string_view name) {
    // The whole name must match, but only the digits' layout is checked, not whether they form a
    // real date. Being static, the pattern is compiled once.
    static const std::regex kPattern(R"(video_(\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2})\.[A-Za-z0-9]+)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(name.begin(), name.end(), match, kPattern)) return std::nullopt;
    return match[1].str();
}

std::string cleanJobName(std::string_view jobName) {
    std::string cleaned;
    forEachCharacter(jobName, [&](std::string_view character) {
        if (character.size() == 1 &&
            (character[0] == '/' || isControl(static_cast<unsigned char>(character[0]))))
            return;
        // The limit is tested per whole character: at 119 bytes a two-byte one is left out, not
        // split.
        if (cleaned.size() + character.size() > kJobNameLimit) return;
        cleaned += character;
    });
    const auto leading = cleaned.find_first_not_of(".- \t");
    if (leading == std::string::npos) return {};
    cleaned.erase(0, leading);
    // Some character other than a blank is known to remain, so the search succeeds. "..-Benchy  "
    // ends as "Benchy".
    cleaned.erase(cleaned.find_last_not_of(' ') + 1);
    return cleaned;
}

std::string nameAfterJob(std::string_view cardName, std::string_view jobName) {
    const std::string job = cleanJobName(jobName);
    if (job.empty()) return std::string(cardName);
    const std::string extension(extensionOf(cardName));
    const std::optional<std::string> time = timelapseTimeInName(cardName);
    const std::string rest = time ? *time : std::string(stemOf(cardName));
    // A card name without an extension gets no trailing dot: "clip" with job "A/B" becomes
    // "AB_clip".
    return job + "_" + rest + (extension.empty() ? "" : "." + extension);
}

std::string thumbnailName(std::string_view cardName, bool mini) {
    return std::string(stemOf(cardName)) + (mini ? "_mini.jpg" : ".jpg");
}

} // namespace reelmend
