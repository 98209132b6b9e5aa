#include <unistd.h>

#include <cstdio>
#include <exception>

#include "frontend/plain.hpp"
#include "frontend/terminal.hpp"

int main() {
    try {
        // A terminal on both sides gets the drawn screen; pipes and files get the transcript.
        if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return vantaris::runTerminal();
        return vantaris::runPlain(stdin, stdout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantaris: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "vantaris: unexpected error\n");
    }
    return 1;
}
