#pragma once

#include <cerrno>
#include <cstdio>

#include "common/transcript.hpp"
#include "console/screen.hpp"

namespace vantaris {

// The transcript of a game appended to a file as it is played, whatever the
// front end: the lines plain mode writes, each written out at the next wait
// for a key, so that a crash or a closed terminal loses nothing typed so far.
class TranscriptFile {
public:
    // The file stays open and belongs to the caller.
    explicit TranscriptFile(std::FILE* file);

    ScreenListener& listener() { return transcript_; }
    // Writes out every line handed on so far: at every wait for a key.
    void flush();
    // At the end of the game: the row in progress, if it holds anything.
    void finish();

    // The errno value of the first write that failed; 0 while none has. The
    // game goes on without its transcript, and the caller says so at the end.
    int error() const { return error_; }

private:
    std::FILE* file_;
    Transcript transcript_;
    int error_ = 0;
};

}  // namespace vantaris
