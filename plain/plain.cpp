#include "plain/plain.hpp"

#include "frontend/byte_keys.hpp"
#include "frontend/front_end.hpp"
#include "frontend/transcript.hpp"

namespace vantaris {

int runPlain(std::FILE* in, std::FILE* out, FileLayer& files) {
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
    runGame(console, files);
    transcript.finish();
    std::fflush(out);
    return 0;
}

}  // namespace vantaris
