#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace vantaris {

// Plain mode's standard input and output, on their file descriptors: they
// may be pipes, files or terminals, blocking or not.

// Bytes from an input descriptor. Waits for input that is merely not there
// yet (a non-blocking descriptor) and goes on after a signal interrupted the
// read; only the end of the input or a read error ends it.
class ByteInput {
public:
    explicit ByteInput(int descriptor) : descriptor_(descriptor) {}

    // The next byte; -1 once the input has ended.
    int readByte();
    // Called when a signal has interrupted the wait for a byte, before it
    // waits again: a stop and a continue leave the terminal showing what the
    // shell wrote meanwhile, and what the wait showed is to be shown again.
    void whenInterrupted(std::function<void()> callback) { interrupted_ = std::move(callback); }
    // Whether a byte can be read within `milliseconds` without waiting longer.
    bool readyWithin(int milliseconds);

private:
    int descriptor_;
    std::function<void()> interrupted_;
    bool ended_ = false;
    char buffer_[4096];
    std::size_t buffered_ = 0;
    std::size_t position_ = 0;
};

// Bytes to an output descriptor, kept until flush() and then written in
// full: a non-blocking descriptor that is full is waited for, an interrupted
// write is written on. Once a write fails, nothing more is written and the
// error is kept.
class ByteOutput {
public:
    explicit ByteOutput(int descriptor) : descriptor_(descriptor) {}

    void write(std::string_view bytes);
    // Writes everything kept; false once any write has failed.
    bool flush();

    // The errno value of the failed write; 0 while none has failed.
    int error() const { return error_; }

private:
    int descriptor_;
    std::string pending_;
    int error_ = 0;
};

// Says on standard error why the transcript could not be written.
void reportOutputError(int error);

// A termination signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) that has come
// while the process holds it back, and waits to be delivered; 0 if none. One
// that the process ignores does not count.
int heldTerminationSignal();

}  // namespace vantaris
