#include "app/terminationsignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Written by the handler, read by the notifier.
int socketPair[2] = {-1, -1};
// Lock-free, so the handler may set it on whichever thread the signal finds.
std::atomic<bool> signalReceived = false;
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void noteSignal(int)
{
    const int savedErrno = errno;
    signalReceived = true;
    const char byte = 1;
    // A full socket already holds a wake-up; nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(socketPair[0], &byte, 1);
    errno = savedErrno;
}

constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
struct sigaction previousActions[kSignalCount];
bool handled[kSignalCount] = {};

void installHandlers()
{
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // The rest of the program never sees a system call cut short.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i) {
        // A signal ignored by whoever started the program (nohup) stays ignored.
        handled[i] = ::sigaction(kSignals[i], nullptr, &previousActions[i]) == 0
            && previousActions[i].sa_handler != SIG_IGN && ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

void restoreHandlers()
{
    for (int i = 0; i < kSignalCount; ++i) {
        if (handled[i])
            ::sigaction(kSignals[i], &previousActions[i], nullptr);
        handled[i] = false;
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, socketPair) != 0) {
        qWarning("Cannot watch for termination signals: %s", strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(socketPair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPending);
    installHandlers();
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    restoreHandlers();
    delete m_notifier;
    ::close(socketPair[0]);
    ::close(socketPair[1]);
    socketPair[0] = socketPair[1] = -1;
}

bool TerminationSignals::received()
{
    return signalReceived;
}

void TerminationSignals::readPending()
{
    char bytes[16];
    while (::read(socketPair[1], bytes, sizeof bytes) > 0) {
    }
    Q_EMIT terminationRequested();
}
