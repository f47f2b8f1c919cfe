// SPDX-License-Identifier: GPL-3.0-or-later
// The Add Printer sheet on the model with fake services. Printers announce themselves to a port
// on 127.0.0.1, a printer that does not answer is a closed loopback port, and a key is learned
// and trusted for real from the fake printer (vsftpd on loopback, which needs root).
#include "printer/network_library.h"
#include "printer/printer_identity.h"
#include "tests/support/fake_printer.h"
#include "tests/support/model_fixture.h"
#include "tests/support/printer_announcements.h"
#include "ui/add_printer_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <cstdlib>
#include <thread>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;

// Drives the sheet the way a user does, with clicks and typed keys on child widgets found by
// object name, and reads the outcome back from those widgets and from the model. The fixture first
// points the environment at the test's folder and at a free discovery port, and open() then builds
// the sheet, so a test has to call open() before it asks for a part. Some tests stand in for the
// printer by emitting identityLearned themselves while a connection to a closed port is still
// pending. The last test goes the whole way, from learning the key through a refused code to the
// saved printer.
const AnnouncedPrinter kWorkshop{"01P00A000000001", "Workshop P1S", "C12", "192.0.2.10"};
const AnnouncedPrinter kUnnamed{"03919D000000002", "", "N1", "192.0.2.11"};

class AddPrinterSheetTest : public ModelFixture {
protected:
    // gtest calls this before the suite's first test, so the libraries are ready before a fixture
    // is built.
    static void SetUpTestSuite() { initialiseNetworkLibraries(); }

    void SetUp() override {
        // Copied into strings before the setenv calls below, which overwrite the values and may
        // invalidate the pointers getenv returned. A variable that is not set leaves its optional
        // empty.
        for (auto& [name, value] : environment)
            if (const char* set = std::getenv(name)) value = set;
        // The printer library's files in the test's folder, discovery on loopback only.
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
        // Kept in a member because hear() has to announce to the same port that the variable
        // names.
        discoveryPort = freeLoopbackUdpPort();
        ::setenv("REELMEND_DISCOVERY_ADDRESS",
                 ("127.0.0.1:" + std::to_string(discoveryPort)).c_str(), 1);
    }

    void TearDown() override {
        // The sheet goes while the test's variables are still in force, so nothing it does on
        // closing meets the restored ones.
        sheet.reset();
        for (const auto& [name, value] : environment) {
            // Asks the optional, not the string: a variable that was set but empty comes back
            // empty, and one that was absent is removed again.
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        }
    }

    // A second call in one test builds the new sheet and then deletes the old one, so references
    // that part() gave for the old sheet dangle afterwards.
    AddPrinterDialog& open() {
        sheet = std::make_unique<AddPrinterDialog>(model());
        sheet->show();
        return *sheet;
    }

    // The child must match both the name and the type T; a base class such as QWidget will do
    // where just the visibility matters. A miss throws with the name in the message, which gtest
    // reports as a failure of that test, where a null reference would crash the run.
    template <typename T> T& part(const char* name) {
        T* found = sheet->findChild<T*>(QString::fromLatin1(name));
        if (!found) throw std::runtime_error(std::string("no child ") + name);
        return *found;
    }
    QLineEdit& address() { return part<QLineEdit>("printerAddress"); }
    QLineEdit& code() { return part<QLineEdit>("accessCode"); }
    QPushButton& continueButton() { return part<QPushButton>("addPrinterContinueButton"); }
    QLabel& problem() { return part<QLabel>("addPrinterProblem"); }
    // isVisible() also depends on the parents, so this is false as well once the sheet itself is
    // closed.
    bool onKeyStep() { return part<QWidget>("printerKeyPage").isVisible(); }

    // Typed keys are inserted into what the field already holds, so it is cleared first. The keys
    // go in one at a time, and the sheet sees the half-typed texts too.
    void type(QLineEdit& field, const QString& text) {
        field.clear();
        QTest::keyClicks(&field, text);
    }

    // Announces the printers until the sheet lists them all: its listener binds as the sheet
    // opens, and printers announce themselves again and again.
    bool hear(const std::vector<AnnouncedPrinter>& printers) {
        const auto& list = part<QListWidget>("discoveredPrinters");
        // Forty rounds of 250 ms give the listener about ten seconds.
        for (int round = 0; round < 40; ++round) {
            for (const AnnouncedPrinter& printer : printers) announce(discoveryPort, printer);
            pump(250ms);
            // Compared for equality: a list that overshoots the number of printers, for instance
            // by adding a row per announcement, runs out the rounds and gives false.
            if (list.count() == static_cast<int>(printers.size())) return true;
        }
        return false;
    }

    // Continue, until the key shows; the fake printer may still be closing the probe that saw
    // it start and refuse the first handshake.
    void continueToKey() {
        for (int attempt = 0; attempt < 5; ++attempt) {
            QTest::mouseClick(&continueButton(), Qt::LeftButton);
            // A failed ASSERT leaves just this helper, not the test, so callers wrap the call in
            // ASSERT_NO_FATAL_FAILURE. Waiting for either outcome lets a refused handshake be
            // tried again at once instead of waiting out the timeout.
            ASSERT_TRUE(settle([&] { return onKeyStep() || problem().isVisible(); }));
            if (onKeyStep()) return;
            std::this_thread::sleep_for(200ms);
        }
        FAIL() << problem().text().toStdString();
    }

    std::uint16_t discoveryPort = 0;
    std::unique_ptr<AddPrinterDialog> sheet;
    // What the environment held before, given back after.
    std::pair<const char*, std::optional<std::string>> environment[3] = {
        {"XDG_CONFIG_HOME", {}}, {"XDG_STATE_HOME", {}}, {"REELMEND_DISCOVERY_ADDRESS", {}}};
};

TEST_F(AddPrinterSheetTest, HeardPrintersAreListedAndPickingOneFillsItsAddress) {
    open();
    auto& list = part<QListWidget>("discoveredPrinters");
    EXPECT_TRUE(part<QWidget>("listeningForPrinters").isVisible());
    EXPECT_EQ(part<QLabel>("listeningText").text(), "Listening for printers…");
    EXPECT_FALSE(list.isVisible());

    // The checks below rely on the order given here: the named printer is row 0, the unnamed one
    // row 1.
    ASSERT_TRUE(hear({kWorkshop, kUnnamed}));
    EXPECT_TRUE(list.isVisible());
    EXPECT_FALSE(part<QWidget>("listeningForPrinters").isVisible());
    // Without a name, the serial says which printer it is.
    EXPECT_EQ(list.item(0)->text(), "Workshop P1S — P1S");
    // The model name is derived from the announced code: C12 reads P1S in the row above, N1 reads
    // A1 mini here.
    EXPECT_EQ(list.item(1)->text(), "03919D000000002 — A1 mini");
    // The accessible text adds the address, which the visible text leaves out.
    EXPECT_EQ(list.item(1)->data(Qt::AccessibleTextRole).toString(),
              "03919D000000002 — A1 mini, 192.0.2.11");

    // Item views take their mouse events on the viewport, and visualItemRect() is in the
    // viewport's coordinates.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(address().text(), "192.0.2.11");
    // Typing an address picks the printer heard there, and nothing for any other.
    type(address(), "192.0.2.10");
    EXPECT_EQ(list.selectedItems(), QList{list.item(0)});
    // This is the beginning of both announced addresses, so matching by prefix would wrongly keep
    // a row selected.
    type(address(), "192.0.2.1");
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

TEST_F(AddPrinterSheetTest, APortThatCannotBeSharedLeavesTypingTheAddress) {
    // Held without SO_REUSEPORT, as a program that does not share the port holds it.
    const FileDescriptor holder(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    // The port has to be taken before open(), because the sheet's listener binds as it opens. The
    // holder keeps it until the test ends.
    const sockaddr_in place = loopback(discoveryPort);
    ASSERT_EQ(::bind(holder.get(), reinterpret_cast<const sockaddr*>(&place), sizeof place), 0);
    open();
    auto& listening = part<QLabel>("listeningText");
    // Waits for any change of the text, so that an unexpected message is printed by the next check
    // instead of ending in a timeout.
    ASSERT_TRUE(settle([&] { return listening.text() != "Listening for printers…"; }));
    EXPECT_TRUE(listening.text().startsWith("Cannot listen for printers on the network: "))
        << listening.text().toStdString();
    EXPECT_TRUE(listening.isVisible());
    type(address(), "192.0.2.10");
    type(code(), "12345678");
    EXPECT_TRUE(continueButton().isEnabled());
}

TEST_F(AddPrinterSheetTest, ContinueNeedsAnAddressAndACode) {
    open();
    // Blanks alone do not count as an address, but blanks around one do no harm. A code of one
    // character is enough here: its length does not hold Continue back.
    const struct {
        const char* address;
        const char* code;
        bool enabled;
    } cases[] = {
        {"", "", false},
        {"192.0.2.10", "", false},
        {"", "12345678", false},
        {"   ", "12345678", false},
        {"printer.local", "12345678", true},
        {" 192.0.2.10 ", "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.address << "\", \"" << c.code << '"');
        type(address(), QString::fromUtf8(c.address));
        type(code(), QString::fromUtf8(c.code));
        EXPECT_EQ(continueButton().isEnabled(), c.enabled);
    }
    EXPECT_EQ(code().echoMode(), QLineEdit::Password);
    part<QCheckBox>("showAccessCode").click();
    EXPECT_EQ(code().echoMode(), QLineEdit::Normal);
}

TEST_F(AddPrinterSheetTest, APrinterThatDoesNotAnswerSaysWhyAndKeepsWhatWasTyped) {
    // Nothing listens on the first port, so the connection is refused quickly. The ports are set
    // before Continue starts the connection.
    open().setPrinterPorts({freeLoopbackPort(), 1});
    QSignalSpy failures(&model().printers(), &Printers::learnFailed);
    type(address(), "127.0.0.1");
    type(code(), "12345678");
    QTest::keyClick(&code(), Qt::Key_Return);
    // Checked without running the event loop in between: the key press itself must show the busy
    // state and disable Continue, so that a second question cannot start.
    EXPECT_TRUE(part<QWidget>("addPrinterBusy").isVisible());
    EXPECT_EQ(part<QLabel>("addPrinterBusyText").text(), "Connecting to the printer…");
    EXPECT_FALSE(continueButton().isEnabled());

    ASSERT_TRUE(settle([&] { return problem().isVisible(); }));
    ASSERT_EQ(failures.size(), 1);
    // The sheet shows the second argument of learnFailed word for word.
    EXPECT_EQ(problem().text(), failures.front().at(1).toString());
    EXPECT_FALSE(part<QWidget>("addPrinterBusy").isVisible());
    EXPECT_FALSE(onKeyStep());
    EXPECT_EQ(address().text(), "127.0.0.1");
    EXPECT_EQ(code().text(), "12345678");
    EXPECT_TRUE(continueButton().isEnabled());
}

TEST_F(AddPrinterSheetTest, TheKeyStepShowsTheSerialAndFingerprintOfTheAddressAskedAbout) {
    open().setPrinterPorts({freeLoopbackPort(), 1});
    QSignalSpy failures(&model().printers(), &Printers::learnFailed);
    type(address(), "127.0.0.1");
    type(code(), "12345678");
    QTest::mouseClick(&continueButton(), Qt::LeftButton);
    // What the printers part announces before the closed port's refusal comes back.
    Printers& printers = model().printers();
    emit printers.identityLearned("192.0.2.99", "ELSEWHERE", "SHA256:elsewhere");
    EXPECT_FALSE(onKeyStep());
    const QString fingerprint("SHA256:Zm9yIGEgc2hlZXQgdGhhdCBzaG93cyBhIGtleSBmaW5nZXJwcmludA");
    emit printers.identityLearned("127.0.0.1", "01S00C000000042", fingerprint);
    // No settle() here: the sheet has to react within the emit, before the event loop can deliver
    // the refusal.
    ASSERT_TRUE(onKeyStep());
    EXPECT_FALSE(part<QWidget>("choosePrinterPage").isVisible());
    EXPECT_EQ(part<QLabel>("printerKeyIntro").text(),
              "The printer at 127.0.0.1 answered with this key.");
    EXPECT_EQ(part<QLabel>("printerSerial").text(), "01S00C000000042");
    EXPECT_EQ(part<QTextEdit>("printerFingerprint").toPlainText(), fingerprint);
    auto& trust = part<QPushButton>("trustPrinterButton");
    EXPECT_TRUE(trust.isDefault());
    // focusWidget() names the child that would get the keys even if the window is not active,
    // which hasFocus() would require.
    EXPECT_EQ(sheet->focusWidget(), &trust);
    EXPECT_FALSE(continueButton().isVisible());

    part<QPushButton>("addPrinterBackButton").click();
    EXPECT_FALSE(onKeyStep());
    EXPECT_EQ(code().text(), "12345678");
    // The refusal that comes late belongs to a question no longer asked.
    ASSERT_TRUE(settle([&] { return failures.size() == 1; }));
    EXPECT_FALSE(problem().isVisible());

    QTest::keyClick(sheet.get(), Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->result(), QDialog::Rejected);
}

TEST_F(AddPrinterSheetTest, AKeyNamingAnotherSerialThanAnnouncedIsPointedOut) {
    open().setPrinterPorts({freeLoopbackPort(), 1});
    // Announced at the loopback address, so that the printer heard and the printer asked are at
    // the same address.
    ASSERT_TRUE(hear({{"01P00A000000001", "Workshop P1S", "C12", "127.0.0.1"}}));
    part<QListWidget>("discoveredPrinters").setCurrentRow(0);
    ASSERT_EQ(address().text(), "127.0.0.1");
    type(code(), "12345678");
    QTest::mouseClick(&continueButton(), Qt::LeftButton);
    // The address matches the question but the serial differs from the announced one, which brings
    // the warning in place of the usual introduction.
    emit model().printers().identityLearned("127.0.0.1", "01S00C000000042", "SHA256:key");
    ASSERT_TRUE(onKeyStep());
    EXPECT_EQ(part<QLabel>("printerKeyIntro").text(),
              "Careful: the printer announced the serial 01P00A000000001, but this key names "
              "01S00C000000042. Trust it only if 01S00C000000042 is the serial on the printer.");
}

TEST_F(AddPrinterSheetTest, SaysSoWhenTheAccessCodeLastsOnlyUntilQuitting) {
    for (const bool persistent : {true, false}) {
        SCOPED_TRACE(persistent ? "a secret store" : "none");
        // Set before open(), since the note is either created with the sheet or not there at all,
        // rather than hidden.
        secrets->persistent = persistent;
        open();
        const auto* note = sheet->findChild<QLabel*>("noSecretStoreNote");
        ASSERT_EQ(note != nullptr, !persistent);
        if (note) {
            EXPECT_EQ(note->text(), "No secret store is running, so Reelmend keeps the access "
                                    "code only until it quits.");
        }
    }
}

TEST_F(AddPrinterSheetTest, AddsTheFakePrinterOnceItsKeyIsTrustedWithTheRightCode) {
    if (const auto missing = FakePrinter::missingRequirement()) GTEST_SKIP() << *missing;
    FakePrinter printer(dir / "printer");
    open().setPrinterPorts({printer.port(), 1});
    type(address(), "127.0.0.1");
    // A wrong code on purpose: the key step is still reached, because the code is not tried until
    // the key is trusted.
    type(code(), "87654321");
    ASSERT_NO_FATAL_FAILURE(continueToKey());
    EXPECT_EQ(part<QLabel>("printerSerial").text(), FakePrinter::kSerial);
    EXPECT_EQ(part<QTextEdit>("printerFingerprint").toPlainText().toStdString(),
              keyFingerprint(printer.certificate().keySha256));
    // Learning the key sent nothing: no login yet.
    EXPECT_EQ(printer.log().find("USER"), std::string::npos) << printer.log();

    // A wrong code: back to the first step, the code kept for correcting.
    part<QPushButton>("trustPrinterButton").click();
    EXPECT_EQ(part<QLabel>("addPrinterBusyText").text(), "Checking the access code…");
    ASSERT_TRUE(settle([&] { return problem().isVisible(); }));
    EXPECT_TRUE(problem().text().contains("did not accept the access code"))
        << problem().text().toStdString();
    EXPECT_FALSE(onKeyStep());
    EXPECT_EQ(code().text(), "87654321");
    EXPECT_TRUE(model().printers().printers().isEmpty());

    type(code(), FakePrinter::kAccessCode);
    // The refused attempt left no trusted printer behind, so the key is shown and has to be
    // trusted a second time.
    ASSERT_NO_FATAL_FAILURE(continueToKey());
    part<QPushButton>("trustPrinterButton").click();
    // Ends on success or on a problem, so that a refusal fails the next check with its text.
    ASSERT_TRUE(settle([&] { return !sheet->isVisible() || problem().isVisible(); }));
    EXPECT_EQ(sheet->result(), QDialog::Accepted) << problem().text().toStdString();
    ASSERT_TRUE(model().printers().printer(FakePrinter::kSerial));
    EXPECT_EQ(model().printers().printer(FakePrinter::kSerial)->host, "127.0.0.1");
    // Comparing the whole list shows that the wrong code was not stored beside the right one.
    EXPECT_EQ(secrets->values.values(), QStringList{FakePrinter::kAccessCode});
}

} // namespace
} // namespace reelmend::test
