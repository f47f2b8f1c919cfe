// SPDX-License-Identifier: GPL-3.0-or-later
// Shares load in a real browser: headless Chromium plays each in a <video> element, served from
// 127.0.0.1, and posts its size and duration back once it has shown the last (held) frame.
#include "engine/timelapse_repairer.h"
#include "share/timelapse_sharer.h"
#include "tests/support/ffmpeg_fixtures.h"
#include "tests/support/temp_dir.h"

extern "C" {
#include <libavutil/log.h>
}

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Makes a small AVI and the movie repaired from it, shares both, and lets Chromium judge whether
// the shares play. PageServer answers on a thread of its own while the test thread blocks in
// waitForResults, and the page's single POST joins the two. The order matters: the shares and the
// page are written first, then the server binds its port, and only then does the browser start
// with that address. Teardown runs the other way round, so the browser is gone before its server
// and the folder goes last.
extern char** environ;

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;

// Each video is loaded, sought to its end and reported on a line of its own:
// "NAME WIDTHxHEIGHT DURATION READYSTATE", or "NAME error CODE".
constexpr char kPage[] = R"(<!doctype html>
<meta charset="utf-8">
<script>
function check(name) {
  return new Promise(resolve => {
    const video = document.createElement('video');
    video.muted = true;
    video.preload = 'auto';
    video.addEventListener('error', () =>
      resolve(name + ' error ' + (video.error ? video.error.code : '?')));
    video.addEventListener('loadedmetadata', () => { video.currentTime = video.duration; });
    video.addEventListener('seeked', () => resolve(name + ' ' + video.videoWidth + 'x' +
      video.videoHeight + ' ' + video.duration.toFixed(3) + ' ' + video.readyState));
    video.src = name;
  });
}
(async () => {
  const lines = [];
  for (const name of ['print_share.mp4', 'print_share_2.mp4']) lines.push(await check(name));
  fetch('/results', {method: 'POST', body: lines.join('\n')});
})();
</script>
)";

// An upper limit for starting the browser and playing both files; the wait ends as soon as the
// results arrive.
constexpr auto kLongestWait = std::chrono::seconds(90);

// Serves the folder and takes the one report the page posts.
class PageServer {
public:
    explicit PageServer(const fs::path& folder) {
        server_.set_mount_point("/", folder.string());
        server_.Post("/results", [this](const httplib::Request& request, httplib::Response&) {
            // The handler runs on a server thread while the test thread reads the same field, so
            // both take this lock.
            const std::lock_guard lock(mutex_);
            results_ = request.body;
            arrived_.notify_all();
        });
        // Binding is done before the thread starts, so the port is known to address() once the
        // constructor returns. Listening blocks until stop(), hence the thread.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~PageServer() {
        // Makes the listening call return, without which the join would never finish. The join
        // also has to come before the members are destroyed, since the handler uses the mutex and
        // the results.
        server_.stop();
        thread_.join();
    }

    std::string address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
    }
    std::optional<std::string> waitForResults() {
        std::unique_lock lock(mutex_);
        // The condition is tested before waiting too, so results posted earlier are not missed,
        // and a wakeup without results goes back to waiting. After a timeout the optional returned
        // is empty.
        arrived_.wait_for(lock, kLongestWait, [this] { return results_.has_value(); });
        return results_;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::optional<std::string> results_;
};

// Chromium in a process group of its own, so its helper processes end with it.
class HeadlessChromium {
public:
    HeadlessChromium(const fs::path& scratch, const std::string& address) {
        // Its settings and temporary files go into the scratch folder, so nothing stays behind.
        fs::create_directories(scratch / "home");
        fs::create_directories(scratch / "tmp");
        const std::string home = "HOME=" + (scratch / "home").string();
        const std::string temporary = "TMPDIR=" + (scratch / "tmp").string();
        std::vector<std::string> argv = {REELMEND_CHROMIUM,
                                         "--headless",
                                         "--no-sandbox",
                                         "--disable-gpu",
                                         "--disable-background-networking",
                                         "--disable-component-update",
                                         "--disable-sync",
                                         "--no-first-run",
                                         "--disable-quic",
                                         "--autoplay-policy=no-user-gesture-required",
                                         "--user-data-dir=" + (scratch / "profile").string(),
                                         address};
        std::vector<char*> args;
        // posix_spawn takes an array of pointers ended by a null. They point into the strings of
        // argv, which must therefore not change until the spawn is done.
        for (std::string& arg : argv) args.push_back(arg.data());
        args.push_back(nullptr);
        std::vector<char*> environment;
        for (char** entry = environ; *entry; ++entry) {
            const std::string_view variable = *entry;
            // The inherited values are left out, not just followed by new ones: with two entries
            // of one name, the program might pick the old one.
            if (!variable.starts_with("HOME=") && !variable.starts_with("TMPDIR="))
                environment.push_back(*entry);
        }
        environment.push_back(const_cast<char*>(home.c_str()));
        environment.push_back(const_cast<char*>(temporary.c_str()));
        environment.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = (scratch / "chromium.log").string();
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // Sends the error output to the log as well. It must follow the open above, as it copies
        // whatever descriptor 1 is at that point.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        // Zero makes the child the leader of a new group whose number is its own process id, which
        // is why the destructor can signal the group as -pid_.
        posix_spawnattr_setpgroup(&attributes, 0);
        // Failure is reported by the return value, and pid_ can then hold anything, so it is set
        // back to the value that started() and the destructor recognise.
        if (::posix_spawn(&pid_, args[0], &actions, &attributes, args.data(), environment.data()) !=
            0)
            pid_ = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    ~HeadlessChromium() {
        // With pid_ at -1, the negated number below would be 1 and the signal would go to an
        // unrelated process.
        if (pid_ <= 0) return;
        ::kill(-pid_, SIGTERM);
        // Allows up to 100 x 50 ms = 5 s for an orderly end. waitpid gives 0 while the browser
        // still runs and its process id once it has ended.
        for (int waited = 0; waited < 100; ++waited) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) break;
            ::usleep(50'000);
        }
        ::kill(-pid_, SIGKILL); // whatever of the group is left
        ::waitpid(pid_, nullptr, WNOHANG);
    }
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

TEST(BrowserPlaybackTest, SharesOfAnAVIAndOfItsMoviePlayInChromium) {
    if (std::string(REELMEND_CHROMIUM).empty()) GTEST_SKIP() << "chromium is not installed";
    av_log_set_level(AV_LOG_ERROR);
    // Declared before the server and the browser, so it is destroyed after them, when nothing uses
    // the folder any more.
    TempDir dir;
    const fs::path site = dir / "site";
    fs::create_directory(site);
    const fs::path avi = site / "print.avi";
    // 40 frames at 10 per second last 4 s, so the share has to be sped up to fit the single second
    // asked for below.
    makeMJPEGAVI(avi, {.width = 160, .height = 120, .framesPerSecond = 10, .frameCount = 40});
    const fs::path movie = TimelapseRepairer().repair(avi).outputURL;
    const TimelapseSharer sharer;
    const ShareOptions options{.lengthSeconds = 1, .holdSeconds = 1};
    ASSERT_EQ(sharer.share(avi, options).outputURL, site / "print_share.mp4");
    // The first name is taken by now, so this share gets the suffix. The page has both names
    // written into it, so a change in naming must be made there too.
    ASSERT_EQ(sharer.share(movie, options).outputURL, site / "print_share_2.mp4");
    std::ofstream(site / "page.html") << kPage;

    PageServer server(site);
    const HeadlessChromium chromium(dir.path(), server.address("page.html"));
    ASSERT_TRUE(chromium.started());
    const std::optional<std::string> results = server.waitForResults();
    ASSERT_TRUE(results) << "no results within " << kLongestWait.count() << " s";
    // 30 frames kept and 30 held at 30 fps; a ready state of 2 or more shows a decoded frame.
    EXPECT_TRUE(std::regex_match(*results, std::regex("print_share.mp4 160x120 2.000 [234]\n"
                                                      "print_share_2.mp4 160x120 2.000 [234]")))
        << *results;
}

} // namespace
} // namespace reelmend::test
