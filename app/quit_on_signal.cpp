// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quit_on_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace reelmend {
namespace {

// Carries a signal from its handler into the event loop through a socket pair, where it becomes a
// normal quit. The pair is global because a signal handler receives no object, so only one
// QuitOnSignal may exist at a time.
constexpr std::array kQuitSignals{SIGTERM, SIGHUP, SIGINT};
int signalPipe[2] = {-1, -1};

// Runs inside the signal handler, where only async-signal-safe calls such as write() are allowed;
// Qt calls are not.
void writeToPipe(int signal) {
    const auto byte = static_cast<char>(signal);
    // Nothing can be done about a full pipe here; one byte already waits to be read.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

QuitOnSignal::QuitOnSignal(QObject* parent)
    : QObject(parent) {
    // Non-blocking, so the handler can't hang on a full buffer and the draining loop below ends
    // once it is empty. On failure the signals keep their previous handling.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [] {
        char byte = 0;
        while (::read(signalPipe[0], &byte, 1) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = writeToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, once the pair and its reader exist.
    for (const int signal : kQuitSignals) ::sigaction(signal, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // Default handling returns before the descriptors close, so a late signal can't write to a
    // closed or reused one.
    for (const int signal : kQuitSignals) ::sigaction(signal, &action, nullptr);
    if (signalPipe[0] >= 0) ::close(signalPipe[0]);
    if (signalPipe[1] >= 0) ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

} // namespace reelmend
