// SPDX-License-Identifier: GPL-3.0-or-later
#include "timelapse_repairer.h"

#include <cctype>
#include <charconv>
#include <string>
#include <sys/stat.h>

namespace reelmend {
namespace {

// Anything at the path counts, a folder or a dangling link included.
bool somethingExistsAt(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

double movieDuration(std::int64_t frameCount, std::uint32_t rate, std::uint32_t scale) {
    if (rate == 0) return 0;
    return static_cast<double>(scale) * static_cast<double>(frameCount) / static_cast<double>(rate);
}

RepairResult TimelapseRepairer::repair(const std::filesystem::path& inputURL,
                                       const std::optional<std::filesystem::path>& outputURL,
                                       const ProgressCallback& progress,
                                       const CancellationTest& isCancelled,
                                       const FramesFoundCallback& framesFound) const {
    const AVIVideoInfo info = parser.parse(inputURL, isCancelled);
    if (framesFound) framesFound(info);
    const std::filesystem::path destination =
        outputURL ? *outputURL : TimelapseRepairer::outputURL(inputURL);
    const std::filesystem::path written =
        writer.write(inputURL, destination, info, progress, isCancelled);
    const auto frameCount = static_cast<std::int64_t>(info.frames.size());
    return {inputURL,           written,
            frameCount,         movieDuration(frameCount, info.rate, info.scale),
            info.skippedFrames, info.resynchronised};
}

std::filesystem::path
TimelapseRepairer::outputURL(const std::filesystem::path& inputURL,
                             const std::optional<std::filesystem::path>& outputFolder) {
    const std::filesystem::path folder = outputFolder ? *outputFolder : inputURL.parent_path();
    const std::string baseName = inputURL.stem().string();
    std::filesystem::path candidate = folder / (baseName + "_fixed.mov");
    for (unsigned long long n = 2; somethingExistsAt(candidate); ++n)
        candidate = folder / (baseName + "_fixed_" + std::to_string(n) + ".mov");
    return candidate;
}

TimelapseRepairer::OutputNameKind TimelapseRepairer::outputNameKind(std::string_view fileName,
                                                                    std::string_view aviStem) {
    const std::string plain = std::string(aviStem) + "_fixed.mov";
    if (fileName == plain) return OutputNameKind::plain;

    const std::string prefix = std::string(aviStem) + "_fixed_";
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || !fileName.starts_with(prefix) || dot < prefix.size())
        return OutputNameKind::none;
    const std::string_view extension = fileName.substr(dot + 1);
    const auto lower = [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    if (extension.size() != 3 || lower(extension[0]) != 'm' || lower(extension[1]) != 'o' ||
        lower(extension[2]) != 'v')
        return OutputNameKind::none;

    std::string_view number = fileName.substr(prefix.size(), dot - prefix.size());
    // from_chars takes a minus sign but not a plus sign.
    const bool plus = number.starts_with('+');
    if (plus) number.remove_prefix(1);
    if (number.empty() || (plus && number.front() == '-')) return OutputNameKind::none;
    long long value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc{} || end != number.data() + number.size()) return OutputNameKind::none;
    return OutputNameKind::numbered;
}

} // namespace reelmend
