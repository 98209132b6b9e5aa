/*
 * Starts the game on POSIX: it prepares the process, passes the arguments to runProgram, and turns
 * an escaping exception into a message and the failure status.
 */
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "app/posix_host.hpp"
#include "app/program.hpp"
#include "common/exit_status.hpp"

int main(int argc, char** argv) {
    vantaris::prepareProcess();
    try {
        // Leaves out the program's name; the views point into argv, which outlives them.
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        vantaris::PosixHost host;
        return vantaris::runProgram(args, host);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantaris: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "vantaris: unexpected error\n");
    }
    return vantaris::kFailureStatus;
}
