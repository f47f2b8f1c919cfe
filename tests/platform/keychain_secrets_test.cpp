// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keychain_secrets.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace reelmend::test {
namespace {

using namespace std::chrono_literals;
constexpr int kAnswerWait = 10'000; // milliseconds; QtKeychain's D-Bus attempt may take a moment

const QString kKey = QStringLiteral("printer/01S00C123456789");
const QString kCode = QStringLiteral("37912650");

// HOME and the XDG folders in a temporary folder of the test's own, and no session bus or display
// of the user's, so nothing reaches a real keyring and every file written can be found.
class PrivateSession {
public:
    PrivateSession() {
        const auto runtime = home / "run";
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        set("HOME", home.path());
        set("XDG_CONFIG_HOME", home / "config");
        set("XDG_DATA_HOME", home / "data");
        set("XDG_CACHE_HOME", home / "cache");
        set("XDG_STATE_HOME", home / "state");
        set("XDG_RUNTIME_DIR", runtime);
        for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"}) {
            save(name);
            qunsetenv(name);
        }
    }
    ~PrivateSession() {
        for (const auto& [name, value] : saved_) value ? qputenv(name, *value) : qunsetenv(name);
    }
    PrivateSession(const PrivateSession&) = delete;
    PrivateSession& operator=(const PrivateSession&) = delete;

    void set(const char* name, const std::filesystem::path& value) {
        save(name);
        qputenv(name, QByteArray::fromStdString(value.string()));
    }

    // Every file under the home, sockets and folders left out.
    std::vector<std::filesystem::path> files() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
            if (entry.is_regular_file()) found.push_back(entry.path());
        return found;
    }
    // Whether any file under the home holds text in the clear.
    bool anyFileHolds(const QString& text) const {
        for (const auto& file : files()) {
            QFile opened(QString::fromStdString(file.string()));
            if (opened.open(QIODevice::ReadOnly) && opened.readAll().contains(text.toUtf8()))
                return true;
        }
        return false;
    }

    TempDir home;

private:
    void save(const char* name) {
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name)
                                      ? std::optional<QByteArray>(qgetenv(name))
                                      : std::nullopt);
    }

    std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

// The answers to one call, counted, so a test can tell "once" from "twice" and from "not yet".
template <typename Value> struct Answers {
    auto callback() {
        return [this](Value value) {
            ++count;
            last = std::move(value);
        };
    }
    bool arrive() {
        return QTest::qWaitFor([this] { return count > 0; }, kAnswerWait);
    }

    int count = 0;
    std::optional<Value> last;
};

struct Done {
    auto callback() {
        return [this] { ++count; };
    }
    bool arrive() {
        return QTest::qWaitFor([this] { return count > 0; }, kAnswerWait);
    }

    int count = 0;
};

std::optional<bool> storeIn(Secrets& secrets, const QString& key, const QString& secret) {
    Answers<bool> answer;
    secrets.store(key, secret, answer.callback());
    if (!answer.arrive()) return std::nullopt;
    return answer.last;
}

// The secret read, "nothing", or "no answer" when none came in time.
QString readFrom(Secrets& secrets, const QString& key) {
    Answers<std::optional<QString>> answer;
    secrets.read(key, answer.callback());
    if (!answer.arrive()) return QStringLiteral("no answer");
    return answer.last->value_or(QStringLiteral("nothing"));
}

bool removeFrom(Secrets& secrets, const QString& key) {
    Done done;
    secrets.remove(key, done.callback());
    return done.arrive();
}

// Two ways a desktop lacks a secret store: no session bus at all, and a bus address left over
// from a session that is gone. The address is the cheap guess before the first answer.
struct NoStoreCase {
    const char* name;
    bool withDeadBusAddress;
    bool persistentBeforeAnswer;
};

void PrintTo(const NoStoreCase& c, std::ostream* out) {
    *out << c.name;
}

class KeychainSecretsWithoutStore : public ::testing::TestWithParam<NoStoreCase> {
protected:
    void SetUp() override {
        if (GetParam().withDeadBusAddress)
            session.set("DBUS_SESSION_BUS_ADDRESS",
                        "unix:path=" + (session.home / "run" / "gone").string());
    }

    PrivateSession session;
};

TEST_P(KeychainSecretsWithoutStore, KeepsSecretsForThisRunOnlyAndWritesNoFile) {
    KeychainSecrets secrets;
    EXPECT_EQ(secrets.isPersistent(), GetParam().persistentBeforeAnswer);

    Answers<bool> stored;
    secrets.store(kKey, kCode, stored.callback());
    EXPECT_EQ(stored.count, 0) << "answered before the call returned";
    ASSERT_TRUE(stored.arrive());
    EXPECT_EQ(stored.last, true);
    EXPECT_FALSE(secrets.isPersistent());

    Answers<std::optional<QString>> read;
    secrets.read(kKey, read.callback());
    EXPECT_EQ(read.count, 0) << "answered before the call returned";
    ASSERT_TRUE(read.arrive());
    EXPECT_EQ(read.last, std::optional<QString>(kCode));
    EXPECT_EQ(readFrom(secrets, QStringLiteral("printer/other")), QStringLiteral("nothing"));

    Done removed;
    secrets.remove(kKey, removed.callback());
    EXPECT_EQ(removed.count, 0) << "answered before the call returned";
    ASSERT_TRUE(removed.arrive());
    EXPECT_EQ(readFrom(secrets, kKey), QStringLiteral("nothing"));

    QTest::qWait(200); // room for a second answer that must not come
    EXPECT_EQ(stored.count, 1);
    EXPECT_EQ(read.count, 1);
    EXPECT_EQ(removed.count, 1);
    EXPECT_TRUE(session.files().empty()) << session.files().front();
}

TEST_P(KeychainSecretsWithoutStore, ReadsSeeThisRunsStoreAndRemoveBeforeTheStoreAnswers) {
    KeychainSecrets secrets;
    QStringList order;
    secrets.store(kKey, kCode, [&](bool) { order << QStringLiteral("store"); });
    secrets.read(kKey, [&](const std::optional<QString>& code) {
        order << QStringLiteral("read ") + code.value_or(QStringLiteral("nothing"));
    });
    secrets.remove(kKey, [&] { order << QStringLiteral("remove"); });
    secrets.read(kKey, [&](const std::optional<QString>& code) {
        order << QStringLiteral("read ") + code.value_or(QStringLiteral("nothing"));
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() == 4; }, kAnswerWait))
        << order.join(u',').toStdString();
    // Reads come from this run's memory at once; the store and the remove when the store answers.
    EXPECT_TRUE(order.contains(QStringLiteral("read ") + kCode));
    EXPECT_TRUE(order.contains(QStringLiteral("read nothing")));
    EXPECT_LT(order.indexOf(QStringLiteral("read ") + kCode),
              order.indexOf(QStringLiteral("read nothing")));
}

INSTANTIATE_TEST_SUITE_P(, KeychainSecretsWithoutStore,
                         ::testing::Values(NoStoreCase{"NoSessionBus", false, false},
                                           NoStoreCase{"DeadBusAddress", true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A real Secret Service: GNOME Keyring on a session bus of its own, which dbus-run-session starts
// for one test of this program run again in a child process and ends with it (the bus must
// outlive every connection to it: GIO ends a process whose session bus goes away). The tests
// below run only there; KeychainSecretsWithGnomeKeyring runs them.
constexpr char kInOwnSession[] = "REELMEND_TEST_IN_OWN_SESSION";

class KeychainSecretsInOwnSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet(kInOwnSession))
            GTEST_SKIP() << "run by KeychainSecretsWithGnomeKeyring on a bus of its own";
    }
};

TEST_F(KeychainSecretsInOwnSession, KeepsSecretsAcrossRuns) {
    // Makes the login keyring and unlocks it with a password on standard input, as a desktop
    // login does; without --foreground the daemon forks once it owns the Secret Service's name.
    QProcess unlock;
    unlock.start(QStringLiteral("gnome-keyring-daemon"),
                 {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    ASSERT_TRUE(unlock.waitForStarted(kAnswerWait));
    unlock.write("keyring password");
    unlock.closeWriteChannel();
    ASSERT_TRUE(unlock.waitForFinished(kAnswerWait));
    ASSERT_EQ(unlock.exitCode(), 0) << unlock.readAllStandardError().toStdString();
    {
        KeychainSecrets firstRun;
        EXPECT_TRUE(firstRun.isPersistent()) << "a session bus is there";
        EXPECT_EQ(storeIn(firstRun, kKey, kCode), true);
        EXPECT_TRUE(firstRun.isPersistent());
    }
    {
        KeychainSecrets secondRun;
        EXPECT_EQ(readFrom(secondRun, kKey), kCode);
        EXPECT_TRUE(secondRun.isPersistent());
        ASSERT_TRUE(removeFrom(secondRun, kKey));
    }
    KeychainSecrets thirdRun;
    EXPECT_EQ(readFrom(thirdRun, kKey), QStringLiteral("nothing"));
}

TEST_F(KeychainSecretsInOwnSession, ServesThisRunWhenTheStoreRefuses) {
    // The bus starts GNOME Keyring when asked, with no login keyring and no display for the
    // prompt that would make one: the store is there but keeps nothing.
    KeychainSecrets secrets;
    EXPECT_EQ(storeIn(secrets, kKey, kCode), false);
    EXPECT_TRUE(secrets.isPersistent());
    EXPECT_EQ(readFrom(secrets, kKey), kCode);
}

class KeychainSecretsWithGnomeKeyring : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        for (const char* program : {"dbus-run-session", "dbus-daemon", "gnome-keyring-daemon"})
            if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty())
                GTEST_SKIP() << "needs " << program;
    }

    PrivateSession session;
};

TEST_P(KeychainSecretsWithGnomeKeyring, InOwnSession) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kInOwnSession), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("dbus-run-session"),
                {QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                 QStringLiteral("--gtest_filter=KeychainSecretsInOwnSession.") +
                     QLatin1String(GetParam())});
    ASSERT_TRUE(child.waitForFinished(3 * kAnswerWait));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    // The keyring's own file holds the code encrypted, never in the clear, and ours hold nothing.
    EXPECT_FALSE(session.anyFileHolds(kCode));
}

INSTANTIATE_TEST_SUITE_P(, KeychainSecretsWithGnomeKeyring,
                         ::testing::Values("KeepsSecretsAcrossRuns",
                                           "ServesThisRunWhenTheStoreRefuses"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
} // namespace reelmend::test
