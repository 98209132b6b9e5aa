#pragma once

#include <array>
#include <csignal>

#include "posix/termination_signals.hpp"

namespace vantaris {

// Turns the signals the terminal front end cares about (the termination
// signals, suspend and resume, and a new window size) into flags that the
// key source reads. They are held back except while the key source waits
// for input, so none can arrive between a look at the flags and the wait
// that follows it, and none interrupts the game or ncurses half way.
// Installed before ncurses starts, they keep it from putting handlers of its
// own on any of them (it takes only signals left at their default action).
// A signal ignored from the start (nohup) stays ignored, but for resume and
// the window size.
class SignalWatch {
public:
    // The watched signals: the termination signals, then these three.
    static constexpr std::size_t kCount = kTerminationSignals.size() + 3;

    SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;
    ~SignalWatch();

    // The signal mask to wait for input with: the one the program started with.
    const sigset_t& waitMask() const { return waitMask_; }

    // The termination signal that has come, delivered or still held back; 0 if none.
    int arrived() const;

    // Whether a suspend (SIGTSTP) was asked for and not yet taken, with no
    // resume since; whether a resume (SIGCONT) came; whether the window's
    // size changed (SIGWINCH). Each is taken once.
    static bool takeSuspend();
    static bool takeResume();
    static bool takeResize();

    // Stops the process as SIGTSTP's default action does, until SIGCONT;
    // not at all when SIGCONT has come already, held back.
    void stopProcess() const;

private:
    std::array<struct sigaction, kCount> previous_{};
    std::array<bool, kCount> watched_{};
    sigset_t waitMask_{};
};

}  // namespace vantaris
