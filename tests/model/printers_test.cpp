// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/timelapse_repairer.h"
#include "model/printers.h"
#include "platform/secrets.h"
#include "printer/fetch_record.h"
#include "printer/known_printers.h"
#include "printer/network_library.h"
#include "tests/support/fake_printer.h"
#include "tests/support/fake_report_server.h"
#include "tests/support/fake_secrets.h"
#include "tests/support/riff_builder.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>
#include <QSettings>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;

// The recording time is part of the name, so the two differ by one hour and kNewer is the one
// expected first in a listing.
constexpr const char* kOlder = "video_2026-12-17_09-00-00.avi";
constexpr const char* kNewer = "video_2026-12-17_10-00-00.avi";
const QString kId = FakePrinter::kSerial;

// What one printer announced, gathered from its signals.
struct Announcements {
    // An empty string means nothing was heard yet, and the waits below test for that. failure is
    // shared by three signals, so it holds the latest message without telling which signal sent
    // it.
    QString learnedSerial, fingerprint, failure;
    int added = 0;
    // Stays unset until a listing arrives, which keeps "no answer yet" apart from a listing of an
    // empty card.
    std::optional<QList<PrinterCardEntry>> card;
    // Grows by one per timelapseFetched signal and is not cleared between batches, unlike batch,
    // which holds the latest result alone.
    QList<FetchedPrinterTimelapse> fetched;
    // Set when a batch ends, even one that fetched nothing, so an empty list is a result and an
    // unset value means still waiting.
    std::optional<QList<FetchedPrinterTimelapse>> batch;
    QList<PlannedPrinterFetch> planned;
    QStringList thumbnails;
};

// Printers against a fake printer on loopback: vsftpd serving a card of two timelapses, the
// printer library's files in the test's own folder.
class PrintersTest : public testing::Test {
protected:
    static void SetUpTestSuite() { initialiseNetworkLibraries(); }

    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body is then not run, so no test meets the
        // empty printer and printers.
        if (const auto missing = FakePrinter::missingRequirement()) GTEST_SKIP() << *missing;
        printer.emplace(scratch / "printer");
        // The two files have different frame counts, 6 and 3, so neither can pass for the other
        // when a fetched file is compared byte by byte or its frames are counted.
        writeAVI(scratch / "older.avi", 6);
        writeAVI(scratch / "newer.avi", 3);
        printer->putTimelapse(kOlder, scratch / "older.avi");
        printer->putTimelapse(kNewer, scratch / "newer.avi");
        makePrinters();
    }

    static void writeAVI(const fs::path& path, int frames) {
        AVISpec spec{.width = 64, .height = 48, .scale = 1, .rate = 1, .frames = {}};
        for (int i = 0; i < frames; ++i)
            spec.frames.push_back(tinyJPEG(300, 64, 48, static_cast<std::uint8_t>(i)));
        writeFile(path, makeAVI(spec));
    }

    // A new Printers on the same store, as a relaunch makes it.
    void makePrinters() {
        // The old object has to go first. The assignment below would otherwise build the new one
        // while the old one still worked on the same settings, secrets and files.
        printers.reset();
        printers = std::make_unique<Printers>(settings, secrets, files);
        // Clears what the previous object announced, so waits after a relaunch can end only on
        // signals of the new one.
        heard = {};
        auto* p = printers.get();
        // These connections have no context object, so Qt calls the lambdas directly in the
        // emitting thread and drops the connections when this Printers is destroyed.
        // makePrinters() therefore has to connect anew each time.
        QObject::connect(p, &Printers::identityLearned,
                         [this](const QString&, const QString& serial, const QString& shown) {
                             heard.learnedSerial = serial;
                             heard.fingerprint = shown;
                         });
        // One handler serves learning, trusting and later work, so a test can wait on
        // heard.failure without knowing which step refuses.
        const auto failed = [this](const QString&, const QString& message) {
            heard.failure = message;
        };
        QObject::connect(p, &Printers::learnFailed, failed);
        QObject::connect(p, &Printers::trustFailed, failed);
        QObject::connect(p, &Printers::printerFailed, failed);
        QObject::connect(p, &Printers::printerAdded, [this] { ++heard.added; });
        QObject::connect(
            p, &Printers::cardListed,
            [this](const QString&, const QList<PrinterCardEntry>& card) { heard.card = card; });
        QObject::connect(p, &Printers::timelapseFetched,
                         [this](const QString&, const FetchedPrinterTimelapse& fetched) {
                             heard.fetched.append(fetched);
                         });
        QObject::connect(p, &Printers::fetchPlanned,
                         [this](const QString&, const QList<PlannedPrinterFetch>& planned) {
                             heard.planned += planned;
                         });
        QObject::connect(p, &Printers::thumbnailLoaded,
                         [this](const QString&, const QString& name) { heard.thumbnails << name; });
        QObject::connect(p, &Printers::fetchBatchFinished,
                         [this](const QString&, const QList<FetchedPrinterTimelapse>& batch) {
                             heard.batch = batch;
                         });
    }

    // Runs the event loop between checks, because answers from other threads reach the test as
    // queued events. The condition is tested first, so one that already holds returns at once with
    // no event handled; callers must clear old results before they ask. Returns false after 60
    // seconds.
    static bool settle(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Read anew at each call, since the fake's port changes with a restart and reportPort may be
    // set by a test before it calls add().
    PrinterPorts ports() const { return {printer->port(), reportPort}; }

    // The fake serves one connection per client and may still be closing the probe that saw it
    // start, refusing in plain text, so a refused first handshake is tried again.
    void learn() {
        // Up to five attempts, 200 ms apart. Clearing failure makes each wait answer to its own
        // attempt. learnedSerial is not cleared here, so a test that learns a second time must
        // empty heard first, or the wait ends at once on the old serial.
        for (int attempt = 0; attempt < 5; ++attempt) {
            heard.failure.clear();
            printers->learn("127.0.0.1", ports());
            ASSERT_TRUE(
                settle([&] { return !heard.learnedSerial.isEmpty() || !heard.failure.isEmpty(); }));
            if (heard.failure.isEmpty()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        // Reached when the fifth attempt was refused too; the message is that of the last one.
        FAIL() << heard.failure.toStdString();
    }

    // Learns and trusts the fake printer with the right code.
    void add() {
        // A fatal assertion inside learn() returns from learn() alone, so the macro is needed to
        // stop here as well. Callers wrap add() for the same reason.
        ASSERT_NO_FATAL_FAILURE(learn());
        printers->trust("127.0.0.1", FakePrinter::kAccessCode);
        // Waiting for either outcome ends a refusal at once instead of after the full minute, and
        // the comparison below then prints the refusal's own words.
        ASSERT_TRUE(settle([&] { return heard.added > 0 || !heard.failure.isEmpty(); }));
        ASSERT_EQ(heard.failure.toStdString(), "");
    }

    // An empty name asks for whatever is new, any other for that one file. The old batch is
    // dropped first so that it cannot end the wait. The function returns a value, which rules out
    // ASSERT; on a timeout it returns an unset optional, and that compares unequal to an empty
    // list.
    std::optional<QList<FetchedPrinterTimelapse>> fetchAndWait(const QString& cardName) {
        heard.batch.reset();
        cardName.isEmpty() ? printers->fetchNew(kId) : printers->fetch(kId, cardName);
        EXPECT_TRUE(settle([&] { return heard.batch.has_value(); }));
        return heard.batch;
    }

    // Opens the known-printers file anew at each call, so it judges what was written there and not
    // what a Printers object remembers. It asks about the certificate the fake holds now, which
    // replaceCertificate() changes.
    KnownPrinters::Verdict verdict() const {
        return KnownPrinters(files.knownPrinters)
            .check({FakePrinter::kSerial, printer->certificate().keySha256})
            .verdict;
    }

    // Declared first because the paths of the members below come from it. Members are destroyed in
    // reverse order, so the folder outlives those that use it.
    TempDir scratch;
    std::optional<FakePrinter> printer;
    // An INI file in the test's folder keeps the run away from the user's own settings and can be
    // read back as plain bytes.
    QSettings settings{QString::fromStdString((scratch / "settings.ini").string()),
                       QSettings::IniFormat};
    // Held by the fixture as well as by Printers, so a stored code survives makePrinters() as it
    // would a relaunch.
    std::shared_ptr<FakeSecrets> secrets = std::make_shared<FakeSecrets>();
    printer_jobs::PrinterFiles files{scratch / "config" / "known-printers", scratch / "fetched"};
    // Declared after settings, secrets and files, so it is destroyed before them.
    std::unique_ptr<Printers> printers;
    Announcements heard;
    // Replaced by the tests that start a report server; it must be set before learn(), which
    // passes it on through ports().
    std::uint16_t reportPort = 1;
};

TEST_F(PrintersTest, LearningSendsNothingAndOnlyTheRightCodeAddsThePrinter) {
    learn();
    EXPECT_EQ(heard.learnedSerial, kId);
    EXPECT_EQ(heard.fingerprint.toStdString(), keyFingerprint(printer->certificate().keySha256));
    // USER opens an FTP login, so its absence from the server's log shows that learning ended
    // before any login began.
    EXPECT_EQ(printer->log().find("USER"), std::string::npos) << printer->log();

    // A key other than the one the user saw is not trusted, and the code is not sent.
    printers->trust("127.0.0.1", FakePrinter::kAccessCode, {}, {}, "SHA256:another");
    ASSERT_TRUE(settle([&] { return !heard.failure.isEmpty(); }));
    EXPECT_TRUE(heard.failure.contains("another key than the one you saw"))
        << heard.failure.toStdString();
    EXPECT_EQ(printer->log().find("USER"), std::string::npos) << printer->log();

    heard.failure.clear();
    // The wrong code does reach the printer this time, since no fingerprint is given to compare;
    // the refusal now comes from the login.
    printers->trust("127.0.0.1", "87654321");
    ASSERT_TRUE(settle([&] { return !heard.failure.isEmpty(); }));
    EXPECT_TRUE(heard.failure.contains("did not accept the access code"))
        << heard.failure.toStdString();
    // A refused code must leave no trace in any of the three places: the printer list, the pinned
    // keys and the secret store.
    EXPECT_TRUE(printers->printers().isEmpty());
    EXPECT_EQ(verdict(), KnownPrinters::Verdict::unknown);
    EXPECT_TRUE(secrets->values.isEmpty());

    heard.failure.clear();
    // No second learn() is made, so the identity learned at the top has to outlast the two refused
    // attempts.
    printers->trust("127.0.0.1", FakePrinter::kAccessCode);
    ASSERT_TRUE(settle([&] { return heard.added > 0 || !heard.failure.isEmpty(); }));
    EXPECT_EQ(heard.failure.toStdString(), "");
    EXPECT_EQ(verdict(), KnownPrinters::Verdict::trusted);
    EXPECT_EQ(secrets->values.values(), QStringList{FakePrinter::kAccessCode});
    // The settings keep the printer, never its code.
    makePrinters();
    // The list now comes from a new object, so the entry must have been read back from the
    // settings.
    ASSERT_EQ(printers->printers().size(), 1);
    const PrinterEntry& entry = printers->printers().front();
    EXPECT_EQ(entry.serial, kId);
    EXPECT_EQ(entry.host, "127.0.0.1");
    EXPECT_EQ(entry.ports, ports());
    // QSettings may hold changes in memory. Without the sync the file could lack the entry, and
    // the search for the code below would prove nothing.
    settings.sync();
    const Bytes stored = readFile(scratch / "settings.ini");
    EXPECT_EQ(std::string(stored.begin(), stored.end()).find(FakePrinter::kAccessCode),
              std::string::npos);
}

TEST_F(PrintersTest, AStoreThatRefusesTheCodeAddsNoPrinter) {
    learn();
    // Set after learning, with the right code used next, so the store is the one thing left to
    // refuse. A printer must not be listed without its code being kept.
    secrets->refuse = true;
    printers->trust("127.0.0.1", FakePrinter::kAccessCode);
    ASSERT_TRUE(settle([&] { return heard.added > 0 || !heard.failure.isEmpty(); }));
    EXPECT_TRUE(heard.failure.contains("secret store")) << heard.failure.toStdString();
    EXPECT_TRUE(printers->printers().isEmpty());
}

TEST_F(PrintersTest, ListsTheCardAndFetchesOneIntoTheMovieTheLibraryMakes) {
    ASSERT_NO_FATAL_FAILURE(add());
    printers->refreshCard(kId);
    ASSERT_TRUE(settle([&] { return heard.card.has_value(); }));
    ASSERT_EQ(heard.card->size(), 2);
    // Newest first; without a report the newest may still be recording.
    EXPECT_EQ(heard.card->at(0).cardName, kNewer);
    EXPECT_EQ(heard.card->at(0).state, TimelapseState::recording);
    EXPECT_EQ(heard.card->at(1).cardName, kOlder);
    EXPECT_EQ(heard.card->at(1).state, TimelapseState::fresh);

    const fs::path out = scratch / "out";
    // The last flag is deletion from the card, off here and on in the deleting test.
    printers->setOptions({QString::fromStdString(out.string()), true, false});
    const auto batch = fetchAndWait(kOlder);
    ASSERT_TRUE(batch);
    ASSERT_EQ(batch->size(), 1);
    // The entries announced one by one must equal the batch result.
    EXPECT_EQ(heard.fetched, *batch);
    const FetchedPrinterTimelapse& fetched = batch->front();
    EXPECT_EQ(fs::path(fetched.file.toStdString()), out / kOlder);
    EXPECT_EQ(readFile(out / kOlder), readFile(scratch / "older.avi"));
    fs::create_directory(scratch / "by-hand");
    fs::copy_file(scratch / "older.avi", scratch / "by-hand" / kOlder);
    // The same AVI is repaired directly in a folder of its own, which keeps the two movies apart
    // so they can be compared byte for byte.
    const RepairResult byHand = TimelapseRepairer().repair(scratch / "by-hand" / kOlder);
    EXPECT_EQ(readFile(fetched.movie.toStdString()), readFile(byHand.outputURL));
    EXPECT_TRUE(fs::exists(printer->timelapseFolder() / kOlder)); // deleting is off

    printers->refreshCard(kId);
    // The earlier listing is dropped before the event loop runs again, so the wait can end only on
    // one delivered after this point.
    heard.card.reset();
    ASSERT_TRUE(settle([&] { return heard.card.has_value(); }));
    EXPECT_EQ(heard.card->at(1).state, TimelapseState::fetched);
    EXPECT_EQ(heard.card->at(1).fetchedFile, fetched.file);

    // Nothing new is left, and the recording one stays on the card.
    EXPECT_EQ(fetchAndWait({}), QList<FetchedPrinterTimelapse>{});
    heard.failure.clear();
    // Asking by name for the recording one still ends in a finished batch. The batch is empty and
    // the reason comes as a failure, so a caller waiting for the end is not left hanging.
    EXPECT_EQ(fetchAndWait(kNewer), QList<FetchedPrinterTimelapse>{});
    EXPECT_TRUE(heard.failure.contains("still being recorded")) << heard.failure.toStdString();
    EXPECT_FALSE(printers->isFetching(kId));
}

TEST_F(PrintersTest, DeletingAfterRepairTakesOnlyWhatWasFetchedOffTheCard) {
    ASSERT_NO_FATAL_FAILURE(add());
    // The older video gets a thumbnail so the test can see that deletion takes it along with the
    // video.
    printer->putFile(printer->thumbnailFolder() / "video_2026-12-17_09-00-00.jpg", "jpeg");
    const fs::path out = scratch / "out";
    printers->setOptions({QString::fromStdString(out.string()), true, true});
    const auto batch = fetchAndWait({});
    ASSERT_TRUE(batch);
    // With no report the newest counts as still recording, so one of the two is fetched.
    ASSERT_EQ(batch->size(), 1);
    EXPECT_TRUE(fs::exists(batch->front().movie.toStdString()));
    // The local copy must be complete, because the original on the card is gone by now.
    EXPECT_EQ(readFile(out / kOlder), readFile(scratch / "older.avi"));
    EXPECT_FALSE(fs::exists(printer->timelapseFolder() / kOlder));
    EXPECT_FALSE(fs::exists(printer->thumbnailFolder() / "video_2026-12-17_09-00-00.jpg"));
    // The one still recording stays.
    EXPECT_TRUE(fs::exists(printer->timelapseFolder() / kNewer));
}

TEST_F(PrintersTest, RemovingForgetsCodeAndKeyButKeepsTheFetchRecord) {
    ASSERT_NO_FATAL_FAILURE(add());
    printers->setOptions({QString::fromStdString((scratch / "out").string()), true, false});
    const auto first = fetchAndWait({});
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 1);

    printers->remove(kId);
    EXPECT_TRUE(printers->printers().isEmpty());
    // The list is empty as soon as remove() returns, while the code and the key may follow later
    // and are waited for.
    ASSERT_TRUE(settle([&] { return secrets->values.isEmpty(); }));
    ASSERT_TRUE(settle([&] { return verdict() == KnownPrinters::Verdict::unknown; }));
    // The record is asked by name and size together, so the size is taken from the file the fake
    // was given.
    const auto size = fs::file_size(scratch / "older.avi");
    EXPECT_TRUE(FetchRecord(files.fetchRecords, FakePrinter::kSerial).contains(kOlder, size));

    // Added again, it does not fetch what it fetched before.
    heard = {};
    // heard was emptied just above. With the old serial and the old count of added printers left
    // in it, learn() and add() would both return before anything happened.
    ASSERT_NO_FATAL_FAILURE(add());
    EXPECT_EQ(fetchAndWait({}), QList<FetchedPrinterTimelapse>{});
}

TEST_F(PrintersTest, AChangedKeyIsNamedAndNothingIsFetchedOrSent) {
    ASSERT_NO_FATAL_FAILURE(add());
    printers->setOptions({QString::fromStdString((scratch / "out").string()), true, false});
    printer->kill();
    // Same serial, new key: the printer claims to be the known one but can no longer prove it with
    // the pinned key.
    printer->replaceCertificate(FakePrinter::kSerial);
    printer->start();
    // add() already logged a login, so the search further down starts at this position and sees
    // later traffic alone.
    const std::size_t logged = printer->log().size();
    // The printer answers at its new port after a relaunch.
    QList<PrinterEntry> moved = printers->printers();
    ASSERT_EQ(moved.size(), 1);
    moved.front().ports.ftps = printer->port();
    // The new port is written to the store behind the running object's back; the next line builds
    // one that reads it.
    PrinterStore(settings).setPrinters(moved);
    makePrinters();

    // The refusal still finishes the batch, with an empty list and a failure beside it.
    EXPECT_EQ(fetchAndWait({}), QList<FetchedPrinterTimelapse>{});
    EXPECT_TRUE(heard.failure.contains(kId)) << heard.failure.toStdString();
    EXPECT_TRUE(heard.failure.contains("another key")) << heard.failure.toStdString();
    EXPECT_FALSE(fs::exists(scratch / "out" / kOlder));
    EXPECT_EQ(printer->log().find("USER", logged), std::string::npos) << printer->log();

    // Trusting it again while the old key is pinned is refused the same way.
    heard = {};
    learn();
    printers->trust("127.0.0.1", FakePrinter::kAccessCode);
    ASSERT_TRUE(settle([&] { return !heard.failure.isEmpty(); }));
    EXPECT_TRUE(heard.failure.contains("another key")) << heard.failure.toStdString();
}

TEST_F(PrintersTest, ReportsShowTheStateAndAFinishedPrintIsFetchedByItself) {
    // The printer's own report service, with its certificate and access code.
    std::optional<FakeReportServer> reports;
    reports.emplace(printer->certificate(), FakePrinter::kAccessCode);
    // Unix time in seconds, ten minutes back, so the report describes a print already under way.
    const auto started = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count() -
                         600;
    // With a start of 1000 the text becomes
    // {"print":{"gcode_state":"RUNNING","subtask_name":"Benchy_PLA","mc_percent":42,"gcode_start_time":"1000"}};
    // the time is sent as a string, the percentage as a number.
    reports->setFullReport(R"({"print":{"gcode_state":"RUNNING","subtask_name":"Benchy_PLA",)"
                           R"("mc_percent":42,"gcode_start_time":")" +
                           std::to_string(started) + R"("}})");
    // Has to be set before add(), because learn() hands the ports over and they are stored with
    // the printer.
    reportPort = static_cast<std::uint16_t>(reports->port());
    ASSERT_NO_FATAL_FAILURE(add());
    const fs::path out = scratch / "out";
    printers->setOptions({QString::fromStdString(out.string()), true, false});
    QList<PrinterStatus::Kind> statuses;
    QObject::connect(printers.get(), &Printers::statusChanged,
                     [&] { statuses << printers->status(kId).kind; });

    printers->startWatching();
    ASSERT_TRUE(
        settle([&] { return printers->status(kId).kind == PrinterStatus::Kind::printing; }));
    EXPECT_EQ(printerStatusText(printers->status(kId)), "Printing Benchy_PLA — 42 %");
    EXPECT_FALSE(printers->isFetching(kId)); // nothing is fetched while it prints

    // This report names neither the print nor its start. The file name checked below still
    // contains Benchy_PLA, so values from the full report must be kept when a partial one arrives.
    reports->publish(R"({"print":{"gcode_state":"FINISH","mc_percent":100}})");
    // The test calls no fetch; the finished report alone has to start the batch.
    ASSERT_TRUE(settle([&] { return heard.batch.has_value(); }));
    EXPECT_EQ(printerStatusText(printers->status(kId)), "Finished");
    // Both are complete now, oldest first; the newest is named after the print.
    ASSERT_EQ(heard.planned.size(), 2);
    ASSERT_EQ(heard.batch->size(), 2);
    EXPECT_EQ(heard.batch->at(0).cardName, kOlder);
    EXPECT_EQ(heard.batch->at(1).cardName, kNewer);
    EXPECT_EQ(heard.planned.at(1).file, heard.batch->at(1).file);
    // The print's name replaces the leading "video" and the time stays:
    // video_2026-12-17_10-00-00.avi becomes Benchy_PLA_2026-12-17_10-00-00.avi.
    EXPECT_EQ(fs::path(heard.batch->at(1).file.toStdString()).filename(),
              "Benchy_PLA_2026-12-17_10-00-00.avi");
    EXPECT_EQ(readFile(heard.batch->at(1).file.toStdString()), readFile(scratch / "newer.avi"));
    EXPECT_TRUE(fs::exists(heard.batch->at(1).movie.toStdString()));
    EXPECT_EQ(heard.batch->at(1).frameCount, 3);

    // A dropped connection reads as offline until the printer answers again, unchanged.
    reports->setFullReport(R"({"print":{"gcode_state":"FINISH","mc_percent":100}})");
    // Emptied so that front() is the first change after the restart.
    statuses.clear();
    reports->restart();
    ASSERT_TRUE(settle(
        [&] { return statuses.size() >= 2 && statuses.back() == PrinterStatus::Kind::finished; }));
    EXPECT_EQ(statuses.front(), PrinterStatus::Kind::offline);

    // A printer switched off reads as offline.
    reports.reset();
    ASSERT_TRUE(settle([&] { return printers->status(kId).kind == PrinterStatus::Kind::offline; }));
    EXPECT_EQ(printerStatusText(printers->status(kId)), "Offline");
    printers->stopWatching();
}

TEST_F(PrintersTest, ThumbnailsLoadOnceOverOneConnectionAndAMissingOneIsEmpty) {
    ASSERT_NO_FATAL_FAILURE(add());
    // The space after \xD8 is needed: a hex escape takes in all hex digits that follow, and the
    // "a" of the text is one. The content is no real picture, so the bytes must be passed on
    // without decoding.
    const std::string jpeg = "\xFF\xD8 a printer's thumbnail \xFF\xD9";
    printer->putFile(printer->thumbnailFolder() / "video_2026-12-17_09-00-00.jpg", jpeg);
    printers->loadThumbnails(kId, {kOlder, kNewer});
    // Both names are announced, the missing picture too, so a view can stop waiting for it.
    ASSERT_TRUE(settle([&] { return heard.thumbnails.size() == 2; }));
    // Three answers are told apart: the bytes, an empty array for a video found to have no
    // thumbnail, and no value for one never asked about.
    EXPECT_EQ(printers->thumbnail(kId, kOlder), QByteArray::fromStdString(jpeg));
    EXPECT_EQ(printers->thumbnail(kId, kNewer), QByteArray());
    EXPECT_EQ(printers->thumbnail(kId, "video_elsewhere.avi"), std::nullopt);

    // Asked again, nothing is fetched again.
    printers->loadThumbnails(kId, {kOlder, kNewer});
    printers->refreshCard(kId);
    // Waiting for a listing asked for after the second load gives a repeated thumbnail signal time
    // to arrive before the count is read.
    ASSERT_TRUE(settle([&] { return heard.card.has_value(); }));
    EXPECT_EQ(heard.thumbnails.size(), 2);
}

} // namespace
} // namespace reelmend::test
