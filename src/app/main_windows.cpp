#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "app/windows_host.hpp"
#include "common/exit_status.hpp"
#include "windows/wide_text.hpp"

// The arguments come as wide characters and are read as UTF-8, so that a
// file name in any script reaches the program whole.
int wmain(int argc, wchar_t** argv) {
    vantaris::prepareProcess();
    try {
        std::vector<std::string> arguments;
        for (int i = 1; i < argc; ++i) arguments.push_back(vantaris::narrowed(argv[i]));
        const std::vector<std::string_view> args(arguments.begin(), arguments.end());
        vantaris::WindowsHost host;
        return vantaris::runProgram(args, host);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantaris: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "vantaris: unexpected error\n");
    }
    return vantaris::kFailureStatus;
}
