// SPDX-License-Identifier: GPL-3.0-or-later
#include "report_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace reelmend {
namespace {

// Length of the well-formed UTF-8 sequence at the start of text, or 0 when it is not one.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // tightest second-byte range, which rules out overlong forms,
    unsigned char high = 0xBF; // surrogates and code points above U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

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
    fields.append("\"").append(key).append("\":").append(jsonString(name));
    if (!isValidUTF8(name))
        fields.append(",\"").append(key).append("Bytes\":\"").append(base64(name)).append("\"");
    return fields;
}

bool isValidUTF8(std::string_view text) {
    while (!text.empty()) {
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
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0) {
            out += "\\ufffd";
            text.remove_prefix(1);
        } else if (length == 1) {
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
    if (!std::isfinite(value)) return "null";
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc{} ? std::string(buffer.data(), end) : "null";
}

std::string successLine(const std::filesystem::path& input, const RepairResult& result) {
    std::array<char, 32> duration{};
    std::snprintf(duration.data(), duration.size(), "%.2f", result.duration);
    std::string line = input.string() + " -> " + result.outputURL.string() + ": " +
                       std::to_string(result.frameCount) +
                       (result.frameCount == 1 ? " frame, " : " frames, ") + duration.data() +
                       " sec";
    std::vector<std::string> notes;
    if (result.skippedFrames > 0)
        notes.push_back(std::to_string(result.skippedFrames) + (result.skippedFrames == 1
                                                                    ? " damaged frame skipped"
                                                                    : " damaged frames skipped"));
    else if (result.resynchronised)
        notes.emplace_back("damaged data skipped");
    if (result.frameRateAssumed) notes.emplace_back("frame rate unknown, 24 fps used");
    for (std::size_t i = 0; i < notes.size(); ++i)
        line.append(i == 0 ? " (" : "; ").append(notes[i]).append(i + 1 == notes.size() ? ")" : "");
    return line;
}

std::string failureLine(const std::filesystem::path& input, std::string_view message) {
    return input.string() + ": " + std::string(message);
}

std::string successJSON(const std::filesystem::path& input, const RepairResult& result) {
    std::string json = "{";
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

std::string summaryLine(const RunTally& tally, double seconds, std::string_view done) {
    const auto count = [](std::int64_t n, const char* one, const char* many) {
        return std::to_string(n) + (n == 1 ? one : many);
    };
    std::array<char, 32> time{};
    std::snprintf(time.data(), time.size(), "%.1f", seconds);
    return "Done: " + count(tally.succeeded, " file ", " files ") + std::string(done) + ", " +
           std::to_string(tally.failed) + " failed, " +
           count(tally.frames, " frame in ", " frames in ") + time.data() + " s";
}

} // namespace reelmend
