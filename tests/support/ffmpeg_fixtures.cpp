// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ffmpeg_fixtures.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Runs child programs without a shell, and on top of that makes test movies with ffmpeg and checks
// whether ffmpeg decodes one. Both ffmpeg helpers go through runProgram, which blocks until the
// child ends and reduces the outcome to one integer. makeMJPEGAVI turns a nonzero result into an
// exception, while ffmpegDecodesCleanly weighs it together with what the child wrote to a log
// file.
extern char** environ;

namespace reelmend::test {

int runProgram(const std::vector<std::string>& argv, const std::filesystem::path& captureTo) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    // The list must end in a null pointer. The pointers borrow from argv, which must name at least
    // the program, since args[0] is looked up on PATH.
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string output = captureTo.empty() ? "/dev/null" : captureTo.string();
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Comes after the open: descriptor 2 becomes a copy of the new descriptor 1, so both outputs
    // share one file and one write position.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int started = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void makeMJPEGAVI(const std::filesystem::path& avi, const MJPEGClip& clip) {
    const std::string size = std::to_string(clip.width) + "x" + std::to_string(clip.height);
    // The cast keeps the fraction: 25 frames at 10 per second last 2.5 seconds, not 2.
    const std::string seconds =
        std::to_string(static_cast<double>(clip.frameCount) / clip.framesPerSecond);
    std::vector<std::string> argv = {REELMEND_FFMPEG,
                                     "-nostdin",
                                     "-v",
                                     "error",
                                     "-y",
                                     "-f",
                                     "lavfi",
                                     "-i",
                                     "testsrc2=size=" + size +
                                         ":rate=" + std::to_string(clip.framesPerSecond)};
    if (clip.withAudio)
        argv.insert(argv.end(), {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000"});
    argv.insert(argv.end(), {"-frames:v", std::to_string(clip.frameCount), "-c:v", "mjpeg", "-q:v",
                             "5", "-pix_fmt", "yuvj420p"});
    // The sine source has no end of its own, so -t stops the sound where the video ends.
    if (clip.withAudio) argv.insert(argv.end(), {"-c:a", "pcm_s16le", "-t", seconds});
    argv.push_back(avi.string());
    if (runProgram(argv) != 0) throw std::runtime_error("ffmpeg could not make " + avi.string());
}

bool ffmpegDecodesCleanly(const std::filesystem::path& movie) {
    const std::filesystem::path log = movie.string() + ".decode.log";
    const int status = runProgram({REELMEND_FFMPEG, "-nostdin", "-v", "error", "-xerror", "-i",
                                   movie.string(), "-f", "null", "-"},
                                  log);
    // A message on the log counts as failure even when the exit status is 0, and so does a log
    // that was never created. The size has to be read before the file is removed.
    const bool quiet = std::filesystem::exists(log) && std::filesystem::file_size(log) == 0;
    std::filesystem::remove(log);
    return status == 0 && quiet;
}

} // namespace reelmend::test
