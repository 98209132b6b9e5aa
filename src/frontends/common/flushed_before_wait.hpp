#pragma once

#include <optional>

#include "common/transcript_file.hpp"
#include "console/keys.hpp"

namespace vantaris {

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
