/*
 * Signal handlers here do no more than set flags shared by the whole process, and the game's own
 * code acts on them later. The constructor installs the handlers and then blocks their signals, so
 * delivery waits until the key source polls with the earlier mask. A termination signal can be
 * seen before that, while it is still pending.
 */
#include "terminal/signal_watch.hpp"

namespace vantaris {

namespace {

// Holds the number of the last one delivered and is not cleared, so arrived() goes on reporting
// it.
volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t suspendAsked = 0;  // SIGTSTP came, and no SIGCONT since
volatile std::sig_atomic_t resumed = 0;       // SIGCONT came
volatile std::sig_atomic_t resized = 0;       // SIGWINCH came

void noteStopSignal(int signo) { stopSignal = signo; }
void noteSuspend(int) { suspendAsked = 1; }
void noteResume(int) {
    suspendAsked = 0;
    resumed = 1;
}
void noteResize(int) { resized = 1; }

struct WatchedSignal {
    int signo;
    void (*handler)(int);
    bool unlessIgnored;  // a signal ignored from the start (nohup) stays ignored
};
// An index into this table also serves previous_ and watched_.
constexpr auto kWatched = [] {
    std::array<WatchedSignal, SignalWatch::kCount> watched{};
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i)
        watched[i] = {kTerminationSignals[i], noteStopSignal, true};
    watched[kTerminationSignals.size()] = {SIGTSTP, noteSuspend, true};
    watched[kTerminationSignals.size() + 1] = {SIGCONT, noteResume, false};
    watched[kTerminationSignals.size() + 2] = {SIGWINCH, noteResize, false};
    return watched;
}();

// Takes a flag that a signal handler set.
bool take(volatile std::sig_atomic_t& flag) {
    if (flag == 0) return false;
    flag = 0;
    return true;
}

}  // namespace

SignalWatch::SignalWatch() {
    sigset_t held;
    sigemptyset(&held);
    for (std::size_t i = 0; i < kWatched.size(); ++i) {
        sigaction(kWatched[i].signo, nullptr, &previous_[i]);
        if (kWatched[i].unlessIgnored && previous_[i].sa_handler == SIG_IGN) continue;
        struct sigaction note {};
        note.sa_handler = kWatched[i].handler;
        sigemptyset(&note.sa_mask);
        sigaction(kWatched[i].signo, &note, nullptr);
        watched_[i] = true;
        sigaddset(&held, kWatched[i].signo);
    }
    // The same call saves the earlier mask, in which a signal blocked from the start stays
    // blocked.
    sigprocmask(SIG_BLOCK, &held, &waitMask_);
}

SignalWatch::~SignalWatch() {
    // A signal still held back lands in a flag, not in the default action.
    sigprocmask(SIG_SETMASK, &waitMask_, nullptr);
    for (std::size_t i = 0; i < kWatched.size(); ++i) {
        if (watched_[i]) sigaction(kWatched[i].signo, &previous_[i], nullptr);
    }
}

int SignalWatch::arrived() const {
    if (stopSignal != 0) return stopSignal;
    sigset_t pending;
    sigpending(&pending);
    for (std::size_t i = 0; i < kWatched.size(); ++i) {
        // Comparing handlers picks out the termination signals; a pending resize must not end the
        // game.
        if (watched_[i] && kWatched[i].handler == noteStopSignal && sigismember(&pending, kWatched[i].signo) == 1) {
            return kWatched[i].signo;
        }
    }
    return 0;
}

bool SignalWatch::takeSuspend() { return take(suspendAsked); }
bool SignalWatch::takeResume() { return take(resumed); }
bool SignalWatch::takeResize() { return take(resized); }

void SignalWatch::stopProcess() const {
    sigset_t pending;
    sigpending(&pending);
    // Raising SIGTSTP would discard the pending SIGCONT, and the process would stay stopped with
    // nothing to wake it.
    if (sigismember(&pending, SIGCONT) == 1) return;
    struct sigaction byDefault {
    }, ours{};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(SIGTSTP, &byDefault, &ours);
    sigset_t suspend;
    sigemptyset(&suspend);
    sigaddset(&suspend, SIGTSTP);
    // SIGTSTP is still blocked, so it stays pending until the unblocking below.
    std::raise(SIGTSTP);
    // Delivered here: the process stops, and goes on from here when continued.
    sigprocmask(SIG_UNBLOCK, &suspend, nullptr);
    sigprocmask(SIG_BLOCK, &suspend, nullptr);
    // Restored once SIGTSTP is blocked again, so a later one is held for the next wait and sets
    // the flag.
    sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace vantaris
