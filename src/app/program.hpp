#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/game_end.hpp"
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

    // Opens `path` to append to, without waiting (a FIFO with no reader is
    // refused); nullptr with the errno value in `error` when it cannot be.
    virtual std::FILE* openTranscript(const std::string& path, int& error) = 0;
    // Whether the saved game's name (kSavedGame, in the current folder) is
    // taken, by a file or by a link wherever it leads.
    virtual bool savedGameNamed() = 0;
    // Whether `file`, as opened, is the saved game's file: the same file of
    // the same device, whatever names and links led to it.
    virtual bool isSavedGame(std::FILE* file) = 0;
    // Removes the saved game's file (the name itself, never what a link
    // leads to).
    virtual void removeSavedGame() = 0;

    // Whether standard input and output are both terminals.
    virtual bool onTerminal() = 0;
    // The saved game's folder.
    virtual FileLayer& files() = 0;
    // The front ends (terminal/terminal.hpp, plain/plain.hpp) on standard
    // input and output: how the game ended.
    virtual std::optional<GameEnd> runTerminal(TranscriptFile* log) = 0;
    virtual GameEnd runPlain(TranscriptFile* log) = 0;
    // After the game, on a terminal: shows `prompt` where the cursor is (the
    // row below the game's last rows), waits for one key, and starts a new
    // row. Keys typed before the prompt do not count. Returns the number of
    // the termination signal that ended the wait instead, with the terminal
    // given back in its modes; 0 for a key.
    virtual int waitForKey(std::string_view prompt) = 0;
};

// The whole program after its name: reads the arguments, answers or plays the
// game on the front end that fits, and returns the exit status.
int runProgram(std::span<const std::string_view> args, Host& host);

}  // namespace vantaris
