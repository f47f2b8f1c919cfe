// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_bar.h"

#include "cli/translation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace reelmend {
namespace {

constexpr int kBarWidth = 30;
// The bar and its numbers take about 70 columns; the label keeps within what is left of 120.
constexpr std::size_t kLongestName = 40;

} // namespace

ProgressBar::ProgressBar(std::uintmax_t inputBytes, Clock::time_point start, std::string label)
    : inputBytes_(inputBytes)
    , label_(std::move(label))
    , start_(start) {}

std::string ProgressBar::update(double fraction, Clock::time_point now) {
    ++frames_;
    if (drawnWidth_ != 0 && now - lastDraw_ < kMinimumInterval) return {};
    lastDraw_ = now;

    fraction = std::clamp(fraction, 0.0, 1.0);
    // Each call is one frame and reports frames / total, so the total follows from the two.
    const std::int64_t total =
        fraction > 0 ? std::llround(static_cast<double>(frames_) / fraction) : 0;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate =
        seconds > 0 ? fraction * static_cast<double>(inputBytes_) / seconds / 1e6 : 0;

    std::string text = "\r";
    if (!label_.empty()) text.append(label_).append(" ");
    text += render(fraction, frames_, total, rate);
    const std::size_t width = text.size() - 1;
    // Blank what is left of a longer earlier bar.
    if (width < drawnWidth_) text.append(drawnWidth_ - width, ' ');
    drawnWidth_ = std::max(width, drawnWidth_);
    return text;
}

std::string ProgressBar::clear() {
    if (drawnWidth_ == 0) return {};
    std::string text = "\r";
    text.append(drawnWidth_, ' ');
    text += '\r';
    drawnWidth_ = 0;
    return text;
}

std::string ProgressBar::render(double fraction, std::int64_t frames, std::int64_t totalFrames,
                                double megabytesPerSecond) {
    const auto filled = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * kBarWidth);
    std::string bar = "[";
    bar.append(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(kBarWidth - filled), '.');
    bar += ']';
    std::array<char, 8> percent{};
    std::snprintf(percent.data(), percent.size(), "%3d",
                  static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100));
    // TRANSLATORS: The share of the work done in the progress bar; {percent} is the number,
    // padded to three columns.
    bar.append(" ").append(tr("{percent}%").arg("percent", percent.data()).translated());
    // TRANSLATORS: In the progress bar: the frames done so far, of all the file has.
    bar.append("  ").append(trn("{done}/{total} frame", "{done}/{total} frames", totalFrames)
                                .arg("done", frames)
                                .arg("total", totalFrames)
                                .translated());
    if (megabytesPerSecond > 0) {
        // TRANSLATORS: In the progress bar: megabytes read per second.
        const Text rate = tr("{rate} MB/s").arg("rate", Decimal{megabytesPerSecond, 1});
        bar.append("  ").append(rate.translated());
    }
    return bar;
}

std::string progressLabel(std::size_t place, std::size_t total, const std::filesystem::path& file) {
    std::string name = file.filename().string();
    if (name.size() > kLongestName) {
        std::size_t keep = kLongestName - 3;
        // Back to the start of a UTF-8 character.
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
        name.resize(keep);
        name.append("...");
    }
    if (total == 0) return name;
    std::array<char, 48> where{};
    std::snprintf(where.data(), where.size(), "[%zu/%zu] ", place, total);
    return where.data() + name;
}

} // namespace reelmend
