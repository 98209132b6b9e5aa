#include "plain/plain.hpp"

#include "common/byte_keys.hpp"
#include "common/exit_status.hpp"
#include "common/flushed_before_wait.hpp"
#include "common/front_end.hpp"
#include "common/screen_fan_out.hpp"
#include "common/transcript.hpp"
#include "plain/stream_io.hpp"
#include "plain/tty_line.hpp"

namespace vantaris {

int runPlain(std::FILE* in, std::FILE* out, FileLayer& files, TranscriptFile* log) {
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
            if (!output.flush() || heldTerminationSignal() != 0) throw ProgramEnd{Ending::Interrupted};
            const int byte = input.readByte();
            return byte < 0 || terminal.endsInput(byte) ? -1 : byte;
        },
        followsAtOnce);
    FlushedBeforeWait waits(keys, log);
    Console console(waits);
    Transcript transcript([&terminal](std::string_view line) { terminal.writeLine(line); });
    terminal.follow(transcript, console.screen());
    // The terminal's line sees what the screen does before its transcript does.
    ScreenFanOut listeners{&terminal, log ? &log->listener() : nullptr};
    console.screen().setListener(&listeners);
    const Ending how = runGame(console, files);
    transcript.finish();
    if (log) log->finish();
    // A termination signal that is held back (it came while waiting or during file
    // work) decides the status, as it does on the drawn screen.
    const int signo = how == Ending::Interrupted ? heldTerminationSignal() : 0;
    if (!output.flush()) {
        reportOutputError(output.error());
        if (signo == 0) return kOutputErrorStatus;
    }
    return signo != 0 ? exitStatus(how, signo) : kGameOverStatus;
}

}  // namespace vantaris
