#pragma once

#include "console/file_layer.hpp"

namespace vantaris {

// The steps a file layer on a real disk takes for the game's two file
// operations, in order. Every such layer numbers them alike, so a failure
// shows the same place after "pgm-ctr:" on every system: a failure in a
// step of a replacement is reported as that step of it.
enum class FileStep {
    OpenForInput,
    Read,
    CheckExisting,  // an existing file must be one we may write
    CreateTemporary,
    Write,
    Flush,
    Close,
    Rename,
};

// The game's error for a failed step, with the system's error turned into
// the game's error number.
constexpr FileError errorAt(FileStep step, int number) {
    switch (step) {
        case FileStep::OpenForInput:
            return {number, FileOperation::OpenForInput};
        case FileStep::Read:
            return {number, FileOperation::Read};
        default:
            return {number, FileOperation::Replace, static_cast<int>(step) - static_cast<int>(FileStep::CheckExisting)};
    }
}

}  // namespace vantaris
