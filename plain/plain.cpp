#include "plain/plain.hpp"

#include "frontend/byte_keys.hpp"
#include "frontend/front_end.hpp"
#include "frontend/transcript.hpp"
#include "plain/stream_io.hpp"

namespace vantaris {

int runPlain(std::FILE* in, std::FILE* out, FileLayer& files) {
    ByteInput input(fileno(in));
    ByteOutput output(fileno(out));
    ByteKeySource keys([&input, &output] {
        // Whatever the game has said so far is shown before it waits; a
        // transcript that cannot be written ends the game.
        if (!output.flush()) throw ProgramEnd{Ending::Interrupted};
        return input.readByte();
    });
    Console console(keys);
    Transcript transcript([&output](std::string_view line) {
        output.write(line);
        output.write("\n");
    });
    console.screen().setListener(&transcript);
    runGame(console, files);
    transcript.finish();
    if (!output.flush()) {
        reportOutputError(output.error());
        return kOutputErrorStatus;
    }
    return 0;
}

}  // namespace vantaris
