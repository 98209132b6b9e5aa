#include "plain/stream_io.hpp"

#include <cstdio>
#include <cstring>

// What plain mode's streams do alike on every system; reading and writing
// the descriptors are in the system's own file beside this one.

namespace vantaris {

namespace {

constexpr std::size_t kFlushThreshold = 4096;

}  // namespace

void ByteOutput::write(std::string_view bytes) {
    if (error_ != 0) return;
    pending_ += bytes;
    if (pending_.size() >= kFlushThreshold) flush();
}

void reportOutputError(int error) {
    std::fprintf(stderr, "vantaris: cannot write the transcript: %s\n", std::strerror(error));
}

}  // namespace vantaris
