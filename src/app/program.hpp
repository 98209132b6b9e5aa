#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/transcript_file.hpp"
#include "console/file_layer.hpp"

namespace vantaris {

// What the program needs of the system it runs on. main() hands over the
// real one (app/posix_host.hpp); the command line's fuzz target hands over
// files and descriptors of its own.
class Host {
public:
    virtual ~Host() = default;

    // Writes to standard output; the errno value if it could not be written, else 0.
    virtual int writeOut(std::string_view text) = 0;
    virtual void writeError(std::string_view text) = 0;

    // Whether `path` names the saved game's file: the same file, or one not
    // there yet that would be created in its place.
    virtual bool isSavedGame(const std::string& path) = 0;
    // Opens `path` to append to, without waiting (a FIFO with no reader is
    // refused); nullptr with the errno value in `error` when it cannot be.
    virtual std::FILE* openTranscript(const std::string& path, int& error) = 0;

    // Whether standard input and output are both terminals.
    virtual bool onTerminal() = 0;
    // The saved game's folder.
    virtual FileLayer& files() = 0;
    // The front ends (terminal/terminal.hpp, plain/plain.hpp) on standard
    // input and output.
    virtual std::optional<int> runTerminal(TranscriptFile* log) = 0;
    virtual int runPlain(TranscriptFile* log) = 0;
    // After the game, on a terminal: shows `prompt` where the cursor is (the
    // row below the game's last rows), waits for one key, and starts a new
    // row. Keys typed before the prompt do not count.
    virtual void waitForKey(std::string_view prompt) = 0;
};

// The whole program after its name: reads the arguments, answers or plays the
// game on the front end that fits, and returns the exit status.
int runProgram(std::span<const std::string_view> args, Host& host);

}  // namespace vantaris
