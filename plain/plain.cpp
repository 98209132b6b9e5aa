#include "plain/plain.hpp"

#include "frontend/byte_keys.hpp"
#include "frontend/front_end.hpp"
#include "frontend/transcript.hpp"
#include "plain/tty_line.hpp"

namespace vantaris {

int runPlain(std::FILE* in, std::FILE* out, FileLayer& files, TranscriptFile* log) {
    TtyLine terminal(in, out);
    ByteKeySource keys([in, out, &terminal] {
        // Whatever the game has said so far is shown before it waits.
        terminal.showPending();
        std::fflush(out);
        const int byte = std::getc(in);
        return byte == EOF || terminal.endsInput(byte) ? -1 : byte;
    });
    FlushedBeforeWait waits(keys, log);
    Console console(waits);
    Transcript transcript([&terminal](std::string_view line) { terminal.writeLine(line); });
    terminal.follow(transcript, console.screen());
    ScreenFanOut listeners{&transcript, log ? &log->listener() : nullptr};
    console.screen().setListener(&listeners);
    runGame(console, files);
    transcript.finish();
    if (log) log->finish();
    std::fflush(out);
    return 0;
}

}  // namespace vantaris
