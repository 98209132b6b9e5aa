#include "plain/plain.hpp"

#include "common/byte_keys.hpp"
#include "common/game_session.hpp"
#include "common/transcript.hpp"
#include "plain/stream_io.hpp"
#include "plain/tty_line.hpp"

namespace vantaris {

GameEnd runPlain(std::FILE* in, std::FILE* out, FileLayer& files, TranscriptFile* log) {
    ByteInput input(fileno(in));
    ByteOutput output(fileno(out));
    TtyLine terminal(fileno(in), fileno(out), [&output](std::string_view bytes) { output.write(bytes); });
    ByteKeySource::FollowsAtOnce followsAtOnce;
    if (terminal.active()) followsAtOnce = [&input] { return input.readyWithin(kEscapeDelayMilliseconds); };
    // After a stop and a continue, the row in progress is shown again at once.
    input.whenInterrupted([&output, &terminal] {
        terminal.showPending();
        output.flush();
    });
    ByteKeySource keys(
        [&input, &output, &terminal] {
            // Whatever the game has said so far is shown before it waits; a
            // transcript that cannot be written ends the game, and so does a
            // termination signal held back (as the drawn screen does).
            terminal.showPending();
            const bool shown = output.flush();
            if (const int signo = heldTerminationSignal()) stopGame(GameEnd::bySignal(signo));
            if (!shown) stopGame({GameEnd::Reason::OutputFailed});
            const int byte = input.readByte();
            return byte < 0 || terminal.endsInput(byte) ? -1 : byte;
        },
        followsAtOnce);
    GameSession game(keys, log);
    Transcript transcript([&terminal](std::string_view line) { terminal.writeLine(line); });
    terminal.follow(transcript, game.screen());
    // A termination signal that is held back (it came while waiting or during
    // file work) decides the ending, as it does on the drawn screen.
    GameEnd end = game.play(files, &terminal, heldTerminationSignal);
    transcript.finish();
    if (!output.flush()) {
        reportOutputError(output.error());
        if (end.reason != GameEnd::Reason::Signal) end = {GameEnd::Reason::OutputFailed};
    }
    return end;
}

}  // namespace vantaris
