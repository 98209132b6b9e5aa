#include <unistd.h>

#include <cstdio>
#include <exception>

#include "plain/plain.hpp"
#include "posix/posix_files.hpp"
#include "terminal/terminal.hpp"

int main() {
    try {
        vantaris::PosixFiles files;  // the saved game lies in the current directory
        // A terminal on both sides gets the drawn screen; pipes and files get the transcript.
        if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) return vantaris::runTerminal(files);
        return vantaris::runPlain(stdin, stdout, files);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantaris: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "vantaris: unexpected error\n");
    }
    return 1;
}
