#include "timelapse_repairer.h"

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
                                       const CancellationTest& isCancelled) const {
    const AVIVideoInfo info = parser.parse(inputURL, isCancelled);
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

} // namespace reelmend
