#include "plain/stream_io.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "posix/termination_signals.hpp"

namespace vantaris {

namespace {

// Waits until the descriptor is ready for `events`, or has hung up or failed
// (the read or write that follows then tells which).
void waitFor(int descriptor, short events) {
    pollfd ready{descriptor, events, 0};
    while (::poll(&ready, 1, -1) < 0 && errno == EINTR) {
    }
}

}  // namespace

int ByteInput::readByte() {
    while (position_ == buffered_) {
        if (ended_) return -1;
        const ssize_t count = ::read(descriptor_, buffer_, sizeof buffer_);
        if (count > 0) {
            buffered_ = static_cast<std::size_t>(count);
            position_ = 0;
        } else if (count < 0 && errno == EINTR) {
            if (interrupted_) interrupted_();
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            waitFor(descriptor_, POLLIN);
        } else {
            ended_ = true;  // the end of the input, or one that cannot be read
        }
    }
    return static_cast<unsigned char>(buffer_[position_++]);
}

bool ByteInput::readyWithin(int milliseconds) {
    if (position_ < buffered_ || ended_) return true;
    pollfd ready{descriptor_, POLLIN, 0};
    return ::poll(&ready, 1, milliseconds) != 0;  // an error, too, is for the read to tell
}

bool ByteOutput::flush() {
    std::size_t written = 0;
    while (error_ == 0 && written < pending_.size()) {
        const ssize_t count = ::write(descriptor_, pending_.data() + written, pending_.size() - written);
        if (count > 0) {
            written += static_cast<std::size_t>(count);
        } else if (count < 0 && errno == EINTR) {
            continue;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            waitFor(descriptor_, POLLOUT);
        } else {
            error_ = count < 0 ? errno : ENOSPC;  // nothing taken at all
        }
    }
    pending_.clear();
    return error_ == 0;
}

int heldTerminationSignal() {
    sigset_t pending;
    if (sigpending(&pending) != 0) return 0;
    for (int signo : kTerminationSignals) {
        if (sigismember(&pending, signo) != 1) continue;
        struct sigaction action {};
        sigaction(signo, nullptr, &action);
        if (action.sa_handler != SIG_IGN) return signo;
    }
    return 0;
}

}  // namespace vantaris
