// SIGTERM and SIGINT on the SDL platform: a thread of their own takes them, so
// the game ends through its normal close and Cleanup, or at once while a
// start-up failure box (whose own event loop the game cannot reach) is showing.
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>

#include "platform/sdl/sdl_platform.h"

namespace {

constexpr int CloseGraceSeconds = 5;  // how long Cleanup may take before the end is forced

std::atomic<int> stopSignal{0};
std::atomic<bool> endAtOnce{false};
sigset_t stopSignals;
// The process showing the failure box: SDL shows the box from a helper process
// it forks for the purpose, which nothing of the game may outlive.
pid_t boxShower = 0;

void Say(const char* text) {
    ssize_t written = write(STDERR_FILENO, text, std::strlen(text));
    (void)written;
}

[[noreturn]] void EndNow(int status) {
    Say("tesseram: stopped by a signal\n");
    _exit(status);
}

void WaitForSignals() {
    for (;;) {
        int sig = 0;
        if (sigwait(&stopSignals, &sig) != 0) continue;
        if (endAtOnce.load()) EndNow(1);
        stopSignal.store(sig);
        // The main loop sees the request within a frame and closes the game.
        // Should it not end in time, or should a second signal come, the
        // program ends without waiting any longer.
        timespec grace{CloseGraceSeconds, 0};
        int again = sigtimedwait(&stopSignals, nullptr, &grace);
        EndNow(endAtOnce.load() ? 1 : 128 + (again > 0 ? again : sig));
    }
}

// Runs in every child forked while the failure box is being shown (the box's
// helper): it ends when the game does, however the game ends, and hears the
// stop signals the game blocks for its own watching thread.
void HelperEndsWithTheGame() {
    if (!endAtOnce.load() || boxShower == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game may have ended between the fork and the line above.
    if (getppid() != boxShower) _exit(1);
    pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
}

}  // namespace

void WatchStopSignals() {
    // A write to a connection the other end has closed (the display server
    // turning a new connection away, a sound FIFO with no reader) fails with
    // EPIPE where the game reports it, rather than ending the game unseen.
    signal(SIGPIPE, SIG_IGN);
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    pthread_atfork(nullptr, nullptr, HelperEndsWithTheGame);
    std::thread(WaitForSignals).detach();
}

int StopSignal() { return stopSignal.load(); }

void SetStopSignalsEndAtOnce(bool atOnce) {
    boxShower = getpid();
    endAtOnce.store(atOnce);
    if (atOnce && stopSignal.load() != 0) EndNow(1);
}

void EndByStopSignal() {
    int sig = stopSignal.load();
    if (sig == 0) return;
    // The default action of the signal, delivered to this thread.
    std::signal(sig, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, sig);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(sig);
}
