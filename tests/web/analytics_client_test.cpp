// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preference_keys.h"
#include "tests/support/model_fixture.h"
#include "tests/support/test_http_server.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;

// Drives the analytics client against a local HTTP server and checks what it sends and what it
// keeps in the settings. Finished conversions are counted under a settings key, and a report
// lowers that count only once the server accepts it. Check-ins follow their own timetable on the
// manual scheduler, and an accepted one also sends the pending count. The fixture fills in the
// configuration before a test first calls model(), so a test that changes it later has to
// relaunch.
const QString kCheckin = "/wp-json/quillbrook-analytics/v1/checkin";
const QString kEvent = "/wp-json/quillbrook-analytics/v1/event";

class AnalyticsClientTest : public ModelFixture {
protected:
    // The server member is already constructed when this body runs, so its address can be used.
    // Both paths accept by default; a test that needs a refusal or a delay calls respond again for
    // that path.
    AnalyticsClientTest() {
        config.serviceURL = server.baseURL();
        config.analyticsToken = "Tk3vP9wQm2Rt7YbLc5Nx8GdJf4SzA6Ue1WoKp0Ti";
        server.respond(kCheckin, {200, "{}", "application/json", false});
        server.respond(kEvent, {200, "{}", "application/json", false});
    }

    // Writes the stored count directly, in place of running that many repairs.
    void setPending(qint64 count) {
        settings->setValue(preference_keys::pendingAnalyticsConversions, count);
    }
    // A missing key reads as 0, the same as nothing pending.
    qint64 pending() {
        return settings->value(preference_keys::pendingAnalyticsConversions).toLongLong();
    }
    // Returns copies in the order the server lists them, so an index into the result tells the
    // first report from the later ones.
    std::vector<TestHttpServer::Request> requestsTo(const QString& path) {
        std::vector<TestHttpServer::Request> found;
        for (const auto& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    // Gives 0 when the body is not JSON or has no count, so a malformed report fails the
    // comparison and does not crash the test.
    static qint64 countIn(const TestHttpServer::Request& request) {
        return QJsonDocument::fromJson(request.body).object().value("count").toInteger();
    }

    TestHttpServer server;
};

TEST_F(AnalyticsClientTest, LargeCountsGoInBatchesOfAThousandOneAfterAnother) {
    setPending(2'500);
    model().analytics().flushPendingConversions();
    // Waits for the stored count as well as the third request, because the count drops only after
    // the answer, later than the request is seen.
    ASSERT_TRUE(settle([&] { return requestsTo(kEvent).size() == 3 && pending() == 0; }));
    const auto events = requestsTo(kEvent);
    EXPECT_EQ(countIn(events[0]), 1'000);
    EXPECT_EQ(countIn(events[1]), 1'000);
    EXPECT_EQ(countIn(events[2]), 500);

    const QJsonObject body = QJsonDocument::fromJson(events[0].body).object();
    // keys() comes back sorted, so the expected names are in alphabetical order; comparing the
    // whole list also catches a field that should not be sent.
    EXPECT_EQ(body.keys(), (QStringList{"count", "event", "install_id", "product"}));
    EXPECT_EQ(body.value("event").toString(), "converted_video");
    EXPECT_EQ(body.value("product").toString(), "reelmend");
    EXPECT_EQ(body.value("install_id").toString(), model().analytics().installID());
    EXPECT_EQ(events[0].method, "POST");
    EXPECT_EQ(events[0].headers.value("content-type"), "application/json");
    EXPECT_EQ(events[0].headers.value("accept"), "application/json");
    EXPECT_EQ(events[0].headers.value("x-quillbrook-token"), config.analyticsToken);
}

TEST_F(AnalyticsClientTest, RepairsDuringAReportAreNotLost) {
    // The last argument holds the answer back until release(), which keeps the first report open
    // while the count changes.
    server.respond(kEvent, {200, "{}", "application/json", true});
    setPending(10);
    model().analytics().flushPendingConversions();
    ASSERT_TRUE(settle([&] { return requestsTo(kEvent).size() == 1; }));
    setPending(13); // three repairs finished meanwhile
    server.release();
    ASSERT_TRUE(settle([&] { return requestsTo(kEvent).size() == 2 && pending() == 0; }));
    // The first report covered 10 of the 13, so accepting it must subtract 10 and leave 3. Setting
    // the count to zero would lose them.
    EXPECT_EQ(countIn(requestsTo(kEvent)[1]), 3);
}

TEST_F(AnalyticsClientTest, RejectedOrImpossibleReportsChangeNothing) {
    server.respond(kEvent, {500, "{}", "application/json", false});
    setPending(7);
    model().analytics().flushPendingConversions();
    ASSERT_TRUE(settle([&] { return requestsTo(kEvent).size() == 1; }));
    // Gives a wrong late change of the count, or a second request, the chance to happen before the
    // checks.
    pump();
    EXPECT_EQ(pending(), 7);

    setPending(0);
    model().analytics().flushPendingConversions();
    config.analyticsToken.clear(); // without a token nothing is sent, and counts stay
    setPending(4);
    // The client gets the emptied token through a new launch, as the model was built with the old
    // one.
    relaunch().analytics().flushPendingConversions();
    pump();
    // The single request is the refused one from the start: neither the zero count nor the missing
    // token led to another.
    EXPECT_EQ(requestsTo(kEvent).size(), 1u);
    EXPECT_EQ(pending(), 4);
}

TEST_F(AnalyticsClientTest, CheckInOnceAWeekAndAgainSixHoursAfterARejection) {
    server.respond(kCheckin, {503, "{}", "application/json", false});
    model().analytics().start();
    ASSERT_TRUE(settle([&] { return requestsTo(kCheckin).size() == 1; }));
    pump();
    // A refused check-in leaves no date, so the next attempt need not wait a week.
    EXPECT_FALSE(settings->contains(preference_keys::lastAnalyticsCheckin));

    server.respond(kCheckin, {200, "{}", "application/json", false});
    scheduler->advance(6h);
    ASSERT_TRUE(settle([&] { return settings->contains(preference_keys::lastAnalyticsCheckin); }));
    const QDateTime accepted = settings->value(preference_keys::lastAnalyticsCheckin).toDateTime();
    EXPECT_EQ(accepted, scheduler->now());

    // 27 steps of 6 hours are 162 hours, just short of the 168 in a week; the 28th step below
    // reaches it. Small steps let timers that set themselves again come due in turn.
    for (int turn = 0; turn < 27; ++turn) scheduler->advance(6h); // six days and 18 hours
    pump();
    EXPECT_EQ(requestsTo(kCheckin).size(), 2u);
    scheduler->advance(6h); // seven days
    ASSERT_TRUE(settle([&] { return requestsTo(kCheckin).size() == 3; }));

    // Index 1 is the accepted check-in; index 0 is the refused one.
    const QJsonObject body = QJsonDocument::fromJson(requestsTo(kCheckin)[1].body).object();
    EXPECT_EQ(body.keys(),
              (QStringList{"channel", "install_id", "platform", "product", "status", "version"}));
    EXPECT_EQ(body.value("platform").toString(), "Linux");
    EXPECT_EQ(body.value("channel").toString(), "direct");
    EXPECT_EQ(body.value("status").toString(), "active");
    EXPECT_EQ(body.value("version").toString(), "1.0.0");
    EXPECT_EQ(requestsTo(kCheckin)[1].headers.value("x-quillbrook-token"), config.analyticsToken);
    model().analytics().stop();
}

// The test never asks for a report itself, so the event request can only follow from the accepted
// check-in.
TEST_F(AnalyticsClientTest, AcceptedCheckInSendsWhatIsPending) {
    setPending(5);
    model().analytics().sendCheckinIfNeeded();
    ASSERT_TRUE(settle([&] { return requestsTo(kEvent).size() == 1 && pending() == 0; }));
    EXPECT_EQ(countIn(requestsTo(kEvent)[0]), 5);
}

} // namespace
} // namespace reelmend::test
