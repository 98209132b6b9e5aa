#pragma once

#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <vector>

#include "console/keys.hpp"
#include "console/screen.hpp"
#include "frontend/transcript.hpp"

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

// Passes what the screen does on to several listeners, in order; null ones
// are left out.
class ScreenFanOut : public ScreenListener {
public:
    ScreenFanOut(std::initializer_list<ScreenListener*> listeners) {
        for (ScreenListener* listener : listeners) {
            if (listener) listeners_.push_back(listener);
        }
    }

    void written(int column, char ch) override {
        for (ScreenListener* listener : listeners_) listener->written(column, ch);
    }
    void lineEnded() override {
        for (ScreenListener* listener : listeners_) listener->lineEnded();
    }
    void rowChanged() override {
        for (ScreenListener* listener : listeners_) listener->rowChanged();
    }

private:
    std::vector<ScreenListener*> listeners_;
};

// A key source that writes out the transcript file before every wait of the
// one it wraps; with no file it only passes the keys on.
class FlushedBeforeWait : public KeySource {
public:
    FlushedBeforeWait(KeySource& keys, TranscriptFile* file) : keys_(keys), file_(file) {}

    std::optional<int> nextKey() override {
        if (file_) file_->flush();
        return keys_.nextKey();
    }

private:
    KeySource& keys_;
    TranscriptFile* file_;
};

}  // namespace vantaris
