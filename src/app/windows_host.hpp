#pragma once

#include "app/program.hpp"
#include "windows/windows_files.hpp"

namespace vantaris {

// Makes the process one the game can run in, before anything else happens:
// standard output and standard error are written in binary mode, so that a
// line ends with LF alone as on every other system.
void prepareProcess();

// The program's host on Windows: standard input, output and error, the
// transcript file (written in binary mode), the saved game in the current
// folder.
class WindowsHost : public Host {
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
    WindowsFiles files_;  // the current folder
};

}  // namespace vantaris
