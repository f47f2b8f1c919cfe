// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_format.h"

#include "cli/translation.h"
#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace reelmend {
namespace {

// Builds the text printed for a file or for a whole run, either as a translated line or as a JSON
// object. The line functions fill named placeholders in Text templates and attach notes through
// withNotes. The JSON functions put their objects together by hand, so they rely on the helpers
// for valid output: file names pass through jsonNameFields, other text through jsonString and
// durations through jsonNumber. Nothing is kept between calls, and writing the text out is left to
// the caller.
void appendEscaped(std::string& out, char c) {
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        break;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
        std::array<char, 7> escape{};
        std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned char>(c));
        out += escape.data();
    } else {
        out += c;
    }
}

} // namespace

std::string jsonNameFields(std::string_view key, std::string_view name) {
    std::string fields;
    // key is written without escaping, so it must hold no quote, backslash or control character.
    // The callers here pass "input" and "output".
    fields.append("\"").append(key).append("\":").append(jsonString(name));
    // The Base64 text can stand between bare quotes, as its alphabet has no character that JSON
    // wants escaped.
    if (!isValidUTF8(name))
        fields.append(",\"").append(key).append("Bytes\":\"").append(base64(name)).append("\"");
    return fields;
}

bool isValidUTF8(std::string_view text) {
    while (!text.empty()) {
        // Each pass takes a whole sequence off the front, and a length of 0 means that none starts
        // there. Empty text never enters the loop and counts as valid.
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string base64(std::string_view bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three bytes, each giving four characters: 4 bytes need (4 + 2)
    // / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        // Up to three bytes are packed into 24 bits, the first one highest, with zeros for those
        // missing at the end.
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 characters and '=' fills the rest. The single byte 0x4D makes the
        // group 0x4D0000, whose top two sixes of bits are 19 and 16, so the output is "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        // Only one byte is dropped before looking again, so a valid character right after a bad
        // byte is kept.
        if (length == 0) {
            out += "\\ufffd";
            text.remove_prefix(1);
        } else if (length == 1) {
            // Only one-byte characters can need escaping; longer sequences are copied as they are,
            // since JSON allows them raw.
            appendEscaped(out, text[0]);
            text.remove_prefix(1);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    out += '"';
    return out;
}

std::string jsonNumber(double value) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) return "null";
    std::array<char, 32> buffer{};
    // Without a precision, to_chars picks the shortest form that reads back exactly, and it
    // ignores the locale, so the decimal sign stays a point. Such a form takes at most 24
    // characters for a double, so 32 are enough.
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc{} ? std::string(buffer.data(), end) : "null";
}

std::string successLine(const std::filesystem::path& input, const RepairResult& result) {
    // TRANSLATORS: The line for a repaired file: the AVI, then the movie made of it.
    const Text line = trn("{input} -> {output}: {count} frame, {seconds} sec",
                          "{input} -> {output}: {count} frames, {seconds} sec", result.frameCount)
                          .arg("input", input.string())
                          .arg("output", result.outputURL.string())
                          .arg("seconds", Decimal{result.duration, 2});
    std::vector<Text> notes;
    // The count of skipped frames takes the place of the general note: a file with 2 skipped
    // frames that was also resynchronised gets only "2 damaged frames skipped".
    if (result.skippedFrames > 0)
        notes.push_back(trn("{count} damaged frame skipped", "{count} damaged frames skipped",
                            result.skippedFrames));
    else if (result.resynchronised)
        notes.push_back(tr("damaged data skipped"));
    if (result.frameRateAssumed) notes.push_back(tr("frame rate unknown, 24 fps used"));
    return withNotes(line, notes);
}

std::string withNotes(const Text& line, std::span<const Text> notes) {
    if (notes.empty()) return line.translated();
    // The notes are joined from the left, two at a time: a, b and c become "a; b", then "a; b; c".
    // Going through a template lets a translation choose its own separator.
    Text list = notes.front();
    for (std::size_t i = 1; i < notes.size(); ++i)
        // TRANSLATORS: Two notes after a file's line, inside the parentheses.
        list = tr("{first}; {second}").arg("first", list).arg("second", notes[i]);
    // TRANSLATORS: A file's line followed by notes on what was left out.
    return tr("{line} ({notes})").arg("line", line).arg("notes", list).translated();
}

std::string failureLine(const std::filesystem::path& input, std::string_view message) {
    // TRANSLATORS: The line for a file that failed; {message} says why.
    return tr("{file}: {message}").arg("file", input.string()).arg("message", message).translated();
}

std::string reusedLine(const std::filesystem::path& input, const std::filesystem::path& movie) {
    // TRANSLATORS: The line for an AVI whose earlier movie is kept (--skip-repaired).
    return tr("already repaired: {input} -> {output}")
        .arg("input", input.string())
        .arg("output", movie.string())
        .translated();
}

std::string reusedJSON(const std::filesystem::path& input, const std::filesystem::path& movie) {
    std::string json = "{";
    json.append(jsonNameFields("input", input.string()))
        .append(",")
        .append(jsonNameFields("output", movie.string()))
        .append(",\"reused\":true}");
    return json;
}

std::string successJSON(const std::filesystem::path& input, const RepairResult& result) {
    std::string json = "{";
    // Both skippedFrames and resynchronised are given here, though the printed line shows at most
    // one of them.
    json.append(jsonNameFields("input", input.string()))
        .append(",")
        .append(jsonNameFields("output", result.outputURL.string()))
        .append(",\"frameCount\":")
        .append(std::to_string(result.frameCount))
        .append(",\"duration\":")
        .append(jsonNumber(result.duration))
        .append(",\"skippedFrames\":")
        .append(std::to_string(result.skippedFrames))
        .append(",\"resynchronised\":")
        .append(result.resynchronised ? "true" : "false")
        .append(",\"frameRateAssumed\":")
        .append(result.frameRateAssumed ? "true" : "false")
        .append("}");
    return json;
}

std::string failureJSON(const std::filesystem::path& input, std::string_view message) {
    std::string json = "{";
    json.append(jsonNameFields("input", input.string()))
        .append(",\"error\":")
        .append(jsonString(message))
        .append("}");
    return json;
}

std::string summaryLine(const RunTally& tally, double seconds, Work work) {
    // Each count gets a phrase of its own, because a template can follow the plural of one number
    // only: 1 file repaired may go with 20 frames.
    const Text made = work == Work::repair
                          ? trn("{count} file repaired", "{count} files repaired", tally.succeeded)
                          : trn("{count} file shared", "{count} files shared", tally.succeeded);
    // TRANSLATORS: The files that failed, in the last line of a run.
    const Text failed = trn("{count} failed", "{count} failed", tally.failed);
    const Text frames = trn("{count} frame", "{count} frames", tally.frames);
    // TRANSLATORS: The last line of a run: {files} is "12 files repaired" or "12 files
    // shared", {failed} is "1 failed" and {frames} is "21600 frames", each as translated on
    // its own.
    return tr("Done: {files}, {failed}, {frames} in {seconds} s")
        .arg("files", made)
        .arg("failed", failed)
        .arg("frames", frames)
        .arg("seconds", Decimal{seconds, 1})
        .translated();
}

} // namespace reelmend
