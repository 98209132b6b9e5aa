#pragma once

#include <cstddef>
#include <string_view>

namespace vantaris {

// What one system does at each step of replacing a file on a disk. A file is
// replaced by writing a temporary file beside it, flushing it to the disk
// and moving it over the old one in one step, so that a failure or a stop at
// any step leaves the old file as it was and no temporary file behind.
//
// Each step returns 0 when it is done, else the game's error number for the
// system's error (console/file_layer.hpp).
class ReplacementSteps {
public:
    // What createTemporary returns when a file already has the name it tried.
    static constexpr int kNameTaken = -1;

    virtual ~ReplacementSteps() = default;

    // Asked before every step: throws ProgramEnd when the game is to stop.
    virtual void stopIfAsked() = 0;
    // Whether what has the name now may be replaced.
    virtual int checkExisting() = 0;
    // Creates the temporary file, new, under the name of the attempt (1, 2, ...).
    virtual int createTemporary(int attempt) = 0;
    // Writes a part of `bytes` to the temporary file, and sets `count` to how
    // much was taken; none at all means the disk is full.
    virtual int write(std::string_view bytes, std::size_t& count) = 0;
    virtual int flush() = 0;
    // The temporary file is closed whatever this returns.
    virtual int close() = 0;
    // Moves the temporary file over the file.
    virtual int rename() = 0;
    // After a failure or a stop: closes the temporary file if it is still
    // open, and removes it if it was created.
    virtual void discard() noexcept = 0;
};

// Replaces a file through one system's steps, in their order. A failed step
// throws FileError with that step's place (console/file_steps.hpp).
void replaceBySteps(ReplacementSteps& steps, std::string_view bytes);

}  // namespace vantaris
