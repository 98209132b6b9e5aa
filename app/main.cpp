/*
 * Turns the command line into either a printed answer or a played game, and the result into the
 * exit status. main passes the arguments to parseCommandLine; a result without options to play
 * with goes to answer, the rest to play, which opens the transcript, picks the drawn screen or
 * plain lines, and checks the transcript once the game is over. An exception that reaches main is
 * reported on standard error and ends with status 1.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/options.hpp"
#include "frontend/exit_status.hpp"
#include "frontend/transcript_file.hpp"
#include "plain/plain.hpp"
#include "plain/stream_io.hpp"
#include "posix/posix_files.hpp"
#include "terminal/terminal.hpp"

namespace {

// Writes the answer to a command line that plays no game.
int answer(const vantaris::CommandLine& line) {
    std::fputs(line.out.c_str(), stdout);
    std::fputs(line.err.c_str(), stderr);
    // Output to a pipe or file is buffered, so a full disk may show only at the flush; a failure
    // replaces the status the command line asked for.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "vantaris: cannot write to standard output: %s\n", std::strerror(errno));
        return 1;
    }
    return line.status;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

int play(const vantaris::Options& options) {
    // Declared before log, so it is destroyed after it: the file stays open for as long as the log
    // holds its pointer.
    std::unique_ptr<std::FILE, CloseFile> transcriptFile;
    std::optional<vantaris::TranscriptFile> log;
    if (options.transcript) {
        transcriptFile.reset(std::fopen(options.transcript->c_str(), "a"));
        if (!transcriptFile) {
            std::fprintf(stderr, "vantaris: cannot open the transcript file '%s': %s\n", options.transcript->c_str(),
                         std::strerror(errno));
            return vantaris::kUsageStatus;
        }
        log.emplace(transcriptFile.get());
    }
    vantaris::TranscriptFile* logged = log ? &*log : nullptr;
    vantaris::PosixFiles files;  // the saved game lies in the current directory
    // A terminal on both sides gets the drawn screen; pipes and files get the transcript.
    // A terminal that cannot draw the screen gets the transcript as well.
    std::optional<int> drawn;
    if (!options.plain && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) drawn = vantaris::runTerminal(files, logged);
    // The test is whether drawn holds a status, not its value: a drawn game that ended with 0 is
    // not played again in plain mode.
    const int status = drawn ? *drawn : vantaris::runPlain(stdin, stdout, files, logged);
    if (log && log->error() != 0) {
        std::fprintf(stderr, "vantaris: cannot write the transcript file '%s': %s\n", options.transcript->c_str(),
                     std::strerror(log->error()));
        // Only a success is replaced; a game that already failed keeps its own status.
        if (status == 0) return vantaris::kOutputErrorStatus;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        const vantaris::CommandLine line = vantaris::parseCommandLine(args);
        if (!line.play) return answer(line);
        return play(*line.play);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantaris: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "vantaris: unexpected error\n");
    }
    return 1;
}
