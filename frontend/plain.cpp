#include "frontend/plain.hpp"

#include "frontend/byte_keys.hpp"
#include "frontend/run_game.hpp"
#include "frontend/transcript.hpp"

namespace vantaris {

int runPlain(std::FILE* in, std::FILE* out) {
    ByteKeySource keys([in, out] {
        // Whatever the game has said so far is shown before it waits.
        std::fflush(out);
        const int byte = std::getc(in);
        return byte == EOF ? -1 : byte;
    });
    Console console(keys);
    Transcript transcript([out](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
    });
    console.screen().setListener(&transcript);
    const ProgramEnd end = runGame(console);
    transcript.finish();
    std::fflush(out);
    return exitStatus(end);
}

}  // namespace vantaris
