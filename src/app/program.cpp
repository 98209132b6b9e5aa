#include "app/program.hpp"

#include <cstring>
#include <memory>

#include "app/options.hpp"
#include "common/exit_status.hpp"
#include "save/save_game.hpp"

namespace vantaris {

namespace {

// Writes the answer to a command line that plays no game.
int answer(const CommandLine& line, Host& host) {
    const int error = host.writeOut(line.out);
    host.writeError(line.err);
    if (error != 0) {
        host.writeError(std::string("vantaris: cannot write to standard output: ") + std::strerror(error) + "\n");
        return kFailureStatus;
    }
    return line.status;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Said on the row below the game's last rows, with --wait-at-end.
constexpr std::string_view kClosingPrompt = "Press a key to close.";

int play(const Options& options, Host& host) {
    std::unique_ptr<std::FILE, CloseFile> transcriptFile;
    std::optional<TranscriptFile> log;
    if (options.transcript) {
        const std::string& path = *options.transcript;
        // Sameness is told from what was opened, whatever way the name led
        // there; a saved game that the opening created is removed again.
        const bool savedGameWasThere = host.savedGameNamed();
        int error = 0;
        transcriptFile.reset(host.openTranscript(path, error));
        if (!transcriptFile) {
            host.writeError("vantaris: cannot open the transcript file " + quotedForMessage(path) + ": " +
                            std::strerror(error) + "\n");
            return kUsageStatus;
        }
        if (host.isSavedGame(transcriptFile.get())) {
            transcriptFile.reset();
            if (!savedGameWasThere) host.removeSavedGame();
            host.writeError("vantaris: the transcript file " + quotedForMessage(path) + " is the saved game " +
                            std::string(kSavedGame) + ", which SAVE replaces\n");
            return kUsageStatus;
        }
        log.emplace(transcriptFile.get());
    }
    TranscriptFile* logged = log ? &*log : nullptr;
    // A terminal on both sides gets the drawn screen; pipes and files get the transcript.
    // A terminal that cannot draw the screen gets the transcript as well.
    std::optional<GameEnd> drawn;
    if (!options.plain && host.onTerminal()) drawn = host.runTerminal(logged);
    GameEnd end = drawn ? *drawn : host.runPlain(logged);
    if (log && log->error() != 0) {
        host.writeError("vantaris: cannot write the transcript file " + quotedForMessage(*options.transcript) + ": " +
                        std::strerror(log->error()) + "\n");
        if (exitStatus(end) == kGameOverStatus) end = {GameEnd::Reason::OutputFailed};
    }
    // A window opened just for the game keeps its ending until a key; a
    // stop (a signal, Ctrl-C, a closed window) ends the program at once.
    if (options.waitAtEnd && end.reason != GameEnd::Reason::Signal && host.onTerminal()) {
        if (const int signo = host.waitForKey(kClosingPrompt)) return kSignalStatusBase + signo;
    }
    return exitStatus(end);
}

}  // namespace

int runProgram(std::span<const std::string_view> args, Host& host) {
    const CommandLine line = parseCommandLine(args);
    if (!line.play) return answer(line, host);
    return play(*line.play, host);
}

}  // namespace vantaris
