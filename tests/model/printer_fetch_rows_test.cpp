// SPDX-License-Identifier: GPL-3.0-or-later
// Fetched timelapses in the window's video list, against the fake printer on loopback.
#include "model/app_model.h"
#include "model/printer_discovery.h"
#include "printer/network_library.h"
#include "tests/support/fake_printer.h"
#include "tests/support/model_fixture.h"
#include "tests/support/riff_builder.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

namespace reelmend::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOldest = "video_2026-12-17_08-00-00.avi";
constexpr const char* kOlder = "video_2026-12-17_09-00-00.avi";
constexpr const char* kNewer = "video_2026-12-17_10-00-00.avi";
const QString kId = FakePrinter::kSerial;

// The model with one printer added: the printer library's files in the test's folder, the
// timelapses fetched into a folder of their own.
class PrinterFetchRowsTest : public ModelFixture {
protected:
    static void SetUpTestSuite() { initialiseNetworkLibraries(); }

    void SetUp() override {
        if (const auto missing = FakePrinter::missingRequirement()) GTEST_SKIP() << *missing;
        // The model finds the library's files after the XDG base directories.
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
    }

    void TearDown() override {
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_STATE_HOME");
    }

    void startPrinter(FakePrinterOptions options, int frames, std::size_t frameSize) {
        printer.emplace(dir / "printer", options);
        AVISpec spec{.width = 64, .height = 48, .scale = 1, .rate = 1, .frames = {}};
        for (int i = 0; i < frames; ++i)
            spec.frames.push_back(tinyJPEG(frameSize, 64, 48, static_cast<std::uint8_t>(i)));
        writeFile(dir / "source.avi", makeAVI(spec));
        for (const char* name : {kOldest, kOlder, kNewer})
            printer->putTimelapse(name, dir / "source.avi");
    }

    // Learns and trusts the fake printer; its first handshake may meet the probe that saw it
    // start, so learning is tried a few times.
    void addPrinter() {
        Printers& printers = model().printers();
        QString serial, failure;
        QObject::connect(
            &printers, &Printers::identityLearned,
            [&](const QString&, const QString& learned, const QString&) { serial = learned; });
        QObject::connect(&printers, &Printers::learnFailed,
                         [&](const QString&, const QString& message) { failure = message; });
        QObject::connect(&printers, &Printers::trustFailed,
                         [&](const QString&, const QString& message) { failure = message; });
        for (int attempt = 0; attempt < 5 && serial.isEmpty(); ++attempt) {
            failure.clear();
            printers.learn("127.0.0.1", {printer->port(), 1});
            ASSERT_TRUE(settle([&] { return !serial.isEmpty() || !failure.isEmpty(); }));
            if (serial.isEmpty()) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        ASSERT_EQ(serial, kId) << failure.toStdString();
        printers.trust("127.0.0.1", FakePrinter::kAccessCode, "Workshop P1S", "P1S");
        ASSERT_TRUE(settle([&] { return printers.printer(kId) || !failure.isEmpty(); }));
        ASSERT_EQ(failure.toStdString(), "");
        printers.setOptions({QString::fromStdString((dir / "fetched").string()), true, false});
    }

    std::optional<FakePrinter> printer;
};

TEST_F(PrinterFetchRowsTest, OneFetchIsOneBatchOfRowsAndOnePlaylist) {
    startPrinter({}, 3, 400);
    ASSERT_NO_FATAL_FAILURE(addPrinter());
    EXPECT_EQ(model().printers().printer(kId)->name, "Workshop P1S");
    model().setAutoPlay(true);
    QList<RepairState::Kind> inserted;
    QObject::connect(&model().videos(), &VideoList::rowsInserted,
                     [&](const QModelIndex&, int first, int last) {
                         for (int row = first; row <= last; ++row)
                             inserted << model().items().at(row).state.kind();
                     });

    model().printers().fetchNew(kId);
    ASSERT_TRUE(settle([&] {
        return !model().printers().isFetching(kId) && model().items().size() == 2 &&
               std::all_of(model().items().begin(), model().items().end(),
                           [](const RepairItem& row) { return row.state.isFinished(); });
    }));
    // The two complete ones came in one insertion, downloading; the newest may still record.
    EXPECT_EQ(inserted, (QList{RepairState::Kind::downloading, RepairState::Kind::downloading}));
    const fs::path fetched = dir / "fetched";
    for (const RepairItem& row : model().items()) {
        EXPECT_TRUE(row.fetchingFrom.isEmpty());
        EXPECT_EQ(row.inputURL.native().parent_path(), fetched);
        ASSERT_TRUE(row.outputURL);
        EXPECT_TRUE(fs::exists(row.outputURL->native()));
        EXPECT_EQ(row.frameCount, 3);
    }
    EXPECT_EQ(model().items().at(0).inputURL.fileName(), kOldest);
    ASSERT_EQ(model().playlists().savedPlaylists().size(), 1);
    EXPECT_EQ(model().playlists().savedPlaylists().front().items.size(), 2);
}

TEST_F(PrinterFetchRowsTest, CancelStopsTheFetchAndItsRowsLeaveNothingVisible) {
    // Slow enough to be caught mid-download: 100 kB at 40 kB/s.
    startPrinter({.maxRate = 40'000}, 20, 5'000);
    ASSERT_NO_FATAL_FAILURE(addPrinter());
    model().printers().fetchNew(kId);
    ASSERT_TRUE(
        settle([&] { return !model().items().isEmpty() && model().items().front().progress > 0; }));
    const RepairItem first = model().items().front();
    EXPECT_EQ(first.state.kind(), RepairState::Kind::downloading);
    EXPECT_TRUE(model().isFetching(first.id));

    model().cancelFetch(first.id);
    ASSERT_TRUE(settle([&] { return !model().printers().isFetching(kId); }));
    EXPECT_TRUE(model().items().isEmpty());
    // Only the hidden part stays, for the next fetch to resume.
    for (const auto& entry : fs::directory_iterator(dir / "fetched"))
        EXPECT_EQ(entry.path().filename().string().front(), '.') << entry.path();
}

TEST_F(PrinterFetchRowsTest, ACopyInPlaceWhoseRepairIsCancelledStaysForStartRepair) {
    // Many frames, so the repair takes a while: the download is quick.
    startPrinter({}, 10'000, 400);
    ASSERT_NO_FATAL_FAILURE(addPrinter());
    // Cancelled as the row first shows its repair, before any later news of it is handled.
    bool cancelled = false;
    QObject::connect(&model().videos(), &VideoList::dataChanged, [&] {
        const QList<RepairItem>& rows = model().items();
        if (cancelled || rows.isEmpty() ||
            rows.front().state.kind() != RepairState::Kind::repairing)
            return;
        cancelled = true;
        model().cancelFetch(rows.front().id);
    });
    model().printers().fetch(kId, kOldest);
    ASSERT_TRUE(settle([&] { return cancelled && !model().printers().isFetching(kId); }));
    ASSERT_EQ(model().items().size(), 1);
    const RepairItem& row = model().items().front();
    // Unless the repair was done before the cancel came, the copy is the list's own now.
    if (row.state.kind() != RepairState::Kind::completed) {
        EXPECT_EQ(row.state.kind(), RepairState::Kind::failed);
        EXPECT_EQ(row.state.failureDescription(), "The repair was cancelled.");
    }
    EXPECT_TRUE(row.fetchingFrom.isEmpty());
    EXPECT_EQ(row.inputURL.native(), dir / "fetched" / kOldest);
    EXPECT_TRUE(fs::exists(row.inputURL.native()));
}

// A UDP port free on 127.0.0.1 right now.
std::uint16_t freeUdpPort() {
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

TEST(PrinterDiscoveryTest, HearsEachPrinterOnceWithItsModelName) {
    const std::uint16_t port = freeUdpPort();
    PrinterDiscovery discovery(DiscoveryPlace{"127.0.0.1", port}, nullptr);
    discovery.start();
    const std::string datagram =
        "NOTIFY * HTTP/1.1\r\nHOST: 239.255.255.250:1990\r\nLocation: 127.0.0.1\r\n"
        "NT: urn:bambulab-com:device:3dprinter:1\r\nUSN: 01P00A000000001\r\n"
        "DevModel.bambu.com: C12\r\nDevName.bambu.com: Workshop\r\n\r\n";
    const int sender = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Sent until heard: the listener binds on its own thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (discovery.printers().isEmpty() && std::chrono::steady_clock::now() < deadline) {
        ::sendto(sender, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to),
                 sizeof to);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::close(sender);
    ASSERT_EQ(discovery.printers().size(), 1);
    const DiscoveredPrinter& heard = discovery.printers().front();
    EXPECT_EQ(heard.serial, "01P00A000000001");
    EXPECT_EQ(heard.host, "127.0.0.1");
    EXPECT_EQ(heard.name, "Workshop");
    EXPECT_EQ(heard.model, QString::fromUtf8(modelName("C12").data()));
    discovery.stop();
    EXPECT_FALSE(discovery.isListening());
}

} // namespace
} // namespace reelmend::test
