#pragma once

#include "app/program.hpp"
#include "posix/posix_files.hpp"

namespace vantaris {

// Makes the process one the game can run in, before anything else happens:
// descriptors 0, 1 and 2 are held (one that was closed by /dev/null, opened
// the other way round, so that using it still fails as on a closed one), so
// no file the game opens becomes standard input or output; and a write into
// a pipe whose reader has gone fails with EPIPE instead of killing the
// process with SIGPIPE.
void prepareProcess();

// The program's host on a POSIX system: standard input, output and error,
// the transcript file on the real file system, the saved game in the
// current folder.
class PosixHost : public Host {
public:
    int writeOut(std::string_view text) override;
    void writeError(std::string_view text) override;
    std::FILE* openTranscript(const std::string& path, int& error) override;
    bool savedGameNamed() override;
    bool isSavedGame(std::FILE* file) override;
    void removeSavedGame() override;
    bool onTerminal() override;
    FileLayer& files() override { return files_; }
    std::optional<GameEnd> runTerminal(TranscriptFile* log) override;
    GameEnd runPlain(TranscriptFile* log) override;
    int waitForKey(std::string_view prompt) override;

private:
    PosixFiles files_;  // the current folder
};

}  // namespace vantaris
