// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/repair_command.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <new>
#include <string>

namespace reelmend {
namespace {

// Runs the repair command inside the test process with a fake repair function, so that running out
// of memory or an interrupt at an exact moment can be staged. A test first sets that function,
// then calls the fixture's run, which fills in the rest of the context, and afterwards reads back
// what was printed. The fake and the command share the interrupted flag through the fixture.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string contents(std::FILE* file) {
    std::string text;
    // The command left the position at the end of its text. C also requires a repositioning
    // between writing to a stream and reading from it.
    std::rewind(file);
    // An int, so that EOF stays distinct from the byte 0xFF.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    return text;
}

// The command with a repair function of the test's choosing and its output in memory files.
class RepairCommandTest : public ::testing::Test {
protected:
    // The test must have set context.repair before this.
    int run(std::vector<std::filesystem::path> inputs, bool json) {
        CommandLine options;
        options.inputs = std::move(inputs);
        options.json = json;
        // Reads the member at each call, so a change made during a repair is seen.
        context.interrupted = [this] { return interrupted; };
        context.out = out.get();
        context.err = err.get();
        return runRepairCommand(options, context);
    }

    std::unique_ptr<std::FILE, FileCloser> out{std::tmpfile()};
    std::unique_ptr<std::FILE, FileCloser> err{std::tmpfile()};
    RepairCommandContext context;
    bool interrupted = false;
    std::vector<std::filesystem::path> attempted;
};

TEST_F(RepairCommandTest, RunningOutOfMemoryFailsTheFileWithAPlainMessage) {
    context.repair = [this](const auto& input, const auto& output, const auto&,
                            const auto&) -> RepairResult {
        attempted.push_back(input);
        if (input == "huge.avi") throw std::bad_alloc();
        return {input, output, 3, 0.3};
    };
    EXPECT_EQ(run({"huge.avi", "small.avi"}, true), kExitSomeFailed);
    EXPECT_EQ(attempted, (std::vector<std::filesystem::path>{"huge.avi", "small.avi"}));
    // The plain line goes to standard error even with JSON on.
    EXPECT_EQ(contents(err.get()), "huge.avi: Not enough memory to repair this file.\n");
    const std::string printed = contents(out.get());
    // Only the failed file's record is compared; the second file's follows it.
    EXPECT_TRUE(printed.starts_with(
        R"({"input":"huge.avi","error":"Not enough memory to repair this file."})"
        "\n"))
        << printed;
}

// A signal that comes once the movie is in place: the movie is complete and reported, and the
// tool stops with 130 before the next file.
TEST_F(RepairCommandTest, InterruptAfterTheMovieIsInPlaceReportsItAndStops) {
    context.repair = [this](const auto& input, const auto& output, const auto&,
                            const auto&) -> RepairResult {
        attempted.push_back(input);
        // Set just before a normal return, so the repair itself succeeds.
        interrupted = true;
        return {input, output, 3, 0.3};
    };
    EXPECT_EQ(run({"first.avi", "second.avi"}, false), kExitInterrupted);
    EXPECT_EQ(attempted, std::vector<std::filesystem::path>{"first.avi"});
    const std::string printed = contents(out.get());
    EXPECT_TRUE(printed.starts_with("first.avi -> ")) << printed;
    EXPECT_TRUE(printed.ends_with("first_fixed.mov: 3 frames, 0.30 sec\n")) << printed;
}

} // namespace
} // namespace reelmend
