// SPDX-License-Identifier: GPL-3.0-or-later
#include "printer/printer_report.h"

#include <gtest/gtest.h>
#include <string>

namespace reelmend {
namespace {

// Feeds JSON payloads to applyReportMessage and compares the whole PrinterReport with an expected
// one. The report built here is the shared starting point: the first test folds one message into a
// fresh copy of it, the second reaches the same value from an empty report in five steps, and the
// third checks that a refused payload leaves it as it was. The return value separates the
// outcomes: true for a message that was taken in, even if it changed nothing, and false for a
// payload refused as a whole. The mapping from state words is tested by itself at the end.
PrinterReport runningBenchy() {
    PrinterReport report;
    report.state = PrintState::running;
    report.jobName = "Benchy_PLA";
    report.percent = 42;
    report.jobStarted = 1765965600;
    return report;
}

TEST(PrinterReport, FoldsEachMessageIntoWhatWasKnown) {
    struct Case {
        const char* name;
        const char* payload;
        // A whole report, so a case also fails when a message touches a field it should have left
        // alone.
        PrinterReport expected;
    };
    PrinterReport finished = runningBenchy();
    finished.state = PrintState::finish;
    finished.percent = 100;
    PrinterReport renamed = runningBenchy();
    renamed.jobName = "";
    PrinterReport startedAsNumber = runningBenchy();
    startedAsNumber.jobStarted = 1700000000;
    // The fraction is cut off, not rounded: 99.7 must give 99, where rounding would give 100.
    PrinterReport percentAsFloat = runningBenchy();
    percentAsFloat.percent = 99;
    // A field that is missing, of the wrong type or out of range keeps its old value without
    // spoiling the rest of the message. Percent stops at 100, so 101 and -1 both leave 42. The
    // start time may be a number or a string of digits; 1e15 is dropped because year 9999 ends
    // near 2.5e11 seconds.
    const Case cases[] = {
        {"full report with other fields",
         R"({"print":{"gcode_state":"RUNNING","subtask_name":"Benchy_PLA","mc_percent":42,
             "gcode_start_time":"1765965600","nozzle_temper":219.5,"ams":{"ams":[]},
             "command":"push_status","sequence_id":"2021"}})",
         runningBenchy()},
        {"partial update keeps the rest", R"({"print":{"gcode_state":"FINISH","mc_percent":100}})",
         finished},
        {"empty print object", R"({"print":{}})", runningBenchy()},
        {"message without print", R"({"info":{"command":"get_version"}})", runningBenchy()},
        {"print not an object", R"({"print":"RUNNING"})", runningBenchy()},
        {"empty job name is a name", R"({"print":{"subtask_name":""}})", renamed},
        {"start time as a number", R"({"print":{"gcode_start_time":1700000000}})", startedAsNumber},
        {"fractional percent", R"({"print":{"mc_percent":99.7}})", percentAsFloat},
        {"wrong types ignored one by one",
         R"({"print":{"gcode_state":3,"subtask_name":["x"],"mc_percent":"50",
             "gcode_start_time":true}})",
         runningBenchy()},
        {"unknown or differently spelled state", R"({"print":{"gcode_state":"SLICING"}} )",
         runningBenchy()},
        {"lower-case state", R"({"print":{"gcode_state":"finish"}})", runningBenchy()},
        {"percent out of range", R"({"print":{"mc_percent":101}})", runningBenchy()},
        {"negative percent", R"({"print":{"mc_percent":-1}})", runningBenchy()},
        {"start time not digits", R"({"print":{"gcode_start_time":"17659x"}})", runningBenchy()},
        {"negative start time", R"({"print":{"gcode_start_time":"-5"}})", runningBenchy()},
        {"start time past 64 bits", R"({"print":{"gcode_start_time":"99999999999999999999999"}})",
         runningBenchy()},
        {"start time past year 9999", R"({"print":{"gcode_start_time":1e15}})", runningBenchy()},
        {"empty start time", R"({"print":{"gcode_start_time":""}})", runningBenchy()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // applyReportMessage changes its argument in place, so each case needs a new report or it
        // would start from the previous case's result.
        PrinterReport report = runningBenchy();
        EXPECT_TRUE(applyReportMessage(report, c.payload));
        EXPECT_EQ(report, c.expected);
    }
}

TEST(PrinterReport, BuildsAFullReportFromSuccessiveMessages) {
    PrinterReport report;
    ASSERT_TRUE(applyReportMessage(report, R"({"print":{"gcode_state":"PREPARE"}})"));
    ASSERT_TRUE(applyReportMessage(report, R"({"print":{"subtask_name":"Benchy_PLA"}})"));
    ASSERT_TRUE(applyReportMessage(report, R"({"print":{"gcode_start_time":"1765965600"}})"));
    // Replaces the PREPARE of the first message, while the name and start time that came in
    // between must survive.
    ASSERT_TRUE(applyReportMessage(report, R"({"print":{"gcode_state":"RUNNING"}})"));
    ASSERT_TRUE(applyReportMessage(report, R"({"print":{"mc_percent":42}})"));
    EXPECT_EQ(report, runningBenchy());
    EXPECT_TRUE(report.recording());
    EXPECT_FALSE(report.jobEnded());
}

TEST(PrinterReport, RefusesPayloadsThatAreNotAJsonObject) {
    // An array would be refused for its type anyway; the depth checks that the parser returns at
    // all instead of using up the stack with one call per bracket.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Here the payload is an object and valid JSON, so only the nesting can be the reason to
    // refuse it.
    const std::string deepInsidePrint = R"({"print":{"gcode_state":"FINISH","x":)" +
                                        std::string(5000, '[') + std::string(5000, ']') + "}}";
    // Well formed apart from its size: the job name alone is 2 MiB.
    std::string huge = R"({"print":{"gcode_state":"FINISH","subtask_name":")";
    huge += std::string(2 * 1024 * 1024, 'a') + "\"}}";
    // Without the NUL the braces would balance and the message would be valid. A reader that
    // stopped at the NUL would see one closing brace too few.
    const std::string withNul = std::string(R"({"print":{"gcode_state":"FINISH"})") + '\0' + "}";
    const struct {
        const char* name;
        // A std::string carries its length, so the NUL case reaches the parser whole; a plain char
        // pointer would end at the NUL.
        std::string payload;
    } cases[] = {
        {"empty", ""},
        {"garbage", "\x01\xff not json"},
        {"array", R"([{"print":{"gcode_state":"FINISH"}}])"},
        {"string", R"("FINISH")"},
        {"number", "42"},
        {"null", "null"},
        {"truncated", R"({"print":{"gcode_state":"FINISH")"},
        {"trailing garbage", R"({"print":{"gcode_state":"FINISH"}} x)"},
        {"invalid UTF-8", "{\"print\":{\"subtask_name\":\"\xc3\x28\"}}"},
        {"NUL inside", withNul},
        {"deep nesting", deep},
        {"deep nesting beside real fields", deepInsidePrint},
        {"over a mebibyte", huge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrinterReport report = runningBenchy();
        EXPECT_FALSE(applyReportMessage(report, c.payload));
        // Refusal is all or nothing. Several payloads hold a valid FINISH ahead of the broken
        // part, and the state must still be running afterwards.
        EXPECT_EQ(report, runningBenchy());
    }
}

TEST(PrinterReport, KnowsTheStateWordsAsPrintersSpellThem) {
    EXPECT_EQ(printStateFromWord("IDLE"), PrintState::idle);
    EXPECT_EQ(printStateFromWord("PREPARE"), PrintState::prepare);
    EXPECT_EQ(printStateFromWord("RUNNING"), PrintState::running);
    EXPECT_EQ(printStateFromWord("PAUSE"), PrintState::pause);
    EXPECT_EQ(printStateFromWord("FINISH"), PrintState::finish);
    EXPECT_EQ(printStateFromWord("FAILED"), PrintState::failed);
    EXPECT_EQ(printStateFromWord(""), std::nullopt);
    EXPECT_EQ(printStateFromWord("RUNNING "), std::nullopt);
    // The explicit length of 5 keeps the NUL in the view, so this differs from the four letters of
    // IDLE. Without the length the view would end at the NUL and match.
    EXPECT_EQ(printStateFromWord(std::string_view("IDLE\0", 5)), std::nullopt);
}

} // namespace
} // namespace reelmend
