// Runs programs on a fresh pseudo-terminal of 80x25, as a player's terminal
// would, for the measurements in this folder. Two uses:
//
//   pty_run play KEYS PROGRAM [ARG...]
//     Types the file KEYS (lines of keys; each line end is Enter) one key at
//     a time, each once the program has answered the one before (its output
//     has gone quiet for PTY_RUN_QUIET_MS milliseconds, 30 unless set; more
//     for a program run under valgrind), and copies everything the program
//     wrote to standard output. Exits with the program's status.
//
//   pty_run startup RUNS PROGRAM... BASELINE
//     Times RUNS runs of each program, in turns (one run of each, then the
//     next round), each on a pty of its own made before the clock starts: a
//     program that shows the game's first prompt is typed QUIT and Y there and
//     timed to its end, any other from its start to its end. Prints the
//     median of each, and each median over the last program's.
//
//   pty_run startup-pipe RUNS PROGRAM... BASELINE
//     The same through pipes instead of a pty, as plain mode runs: each
//     program reads QUIT and Y from its standard input and is timed from its
//     start to its end.
//
// The pty's terminal type is xterm-256color, or PTY_RUN_TERM when set.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "pty_run: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(2);
}

struct Child {
    pid_t pid = -1;
    int master = -1;
};

// A pty of 80x25, made before anything is timed.
int freshPty(int& slave) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) die("openpty");
    return master;
}

Child start(int master, int slave, char* const* argv) {
    const pid_t pid = fork();
    if (pid < 0) die("fork");
    if (pid == 0) {
        setsid();
        ioctl(slave, TIOCSCTTY, 0);
        for (int fd = 0; fd <= 2; ++fd) dup2(slave, fd);
        if (slave > 2) close(slave);
        close(master);
        execvp(argv[0], argv);
        std::_Exit(127);
    }
    close(slave);
    return {pid, master};
}

// Waits up to `timeout` milliseconds for output and appends it to `out`;
// false once the program's side of the pty has closed.
bool readSome(int master, std::string& out, int timeout, bool& got) {
    got = false;
    pollfd fd{master, POLLIN, 0};
    const int ready = poll(&fd, 1, timeout);
    if (ready < 0) return errno == EINTR;
    if (ready == 0) return true;
    char buffer[4096];
    const ssize_t count = read(master, buffer, sizeof buffer);
    if (count <= 0) return false;  // EIO: every copy of the other side is closed
    out.append(buffer, static_cast<std::size_t>(count));
    got = true;
    return true;
}

int reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) die("waitpid");
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void sendKeys(int master, const std::string& keys) {
    if (write(master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) die("write to the pty");
}

int play(const char* keysFile, char* const* argv) {
    std::ifstream in(keysFile, std::ios::binary);
    if (!in) die(keysFile);
    std::string keys{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int slave = -1;
    const int master = freshPty(slave);
    const Child child = start(master, slave, argv);
    std::string out;
    bool open = true;
    bool got = false;
    const char* quietSetting = std::getenv("PTY_RUN_QUIET_MS");
    const int quiet = quietSetting != nullptr ? std::max(1, std::atoi(quietSetting)) : 30;
    // The first screen, then each key once the answer to the last has come.
    auto settle = [&] {
        for (int wait = 100 * quiet; open; wait = quiet) {
            open = readSome(master, out, wait, got);
            if (!got) break;
        }
    };
    settle();
    for (char key : keys) {
        if (!open) break;
        sendKeys(master, std::string(1, key == '\n' ? '\r' : key));
        settle();
    }
    while (open) open = readSome(master, out, 5000, got) && got;
    close(master);
    const int status = reap(child.pid);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return status;
}

using Clock = std::chrono::steady_clock;

// One timed run; a game gets its keys at its first prompt.
double timedRun(char* program) {
    int slave = -1;
    const int master = freshPty(slave);
    char* argv[] = {program, nullptr};
    const auto begin = Clock::now();
    const Child child = start(master, slave, argv);
    std::string out;
    bool open = true;
    bool got = false;
    bool typed = false;
    while (open) {
        open = readSome(master, out, 5000, got);
        if (open && !got) {
            std::fprintf(stderr, "pty_run: %s wrote nothing for 5 s\n", program);
            std::exit(2);
        }
        if (!typed && out.find("YOUR ACTION?") != std::string::npos) {
            sendKeys(master, "QUIT\rY\r");
            typed = true;
        }
    }
    close(master);
    const int status = reap(child.pid);
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
    if (status != 0) {
        std::fprintf(stderr, "pty_run: %s ended with status %d\n", program, status);
        std::exit(2);
    }
    return micros;
}

// One timed run through pipes, QUIT and Y waiting on standard input.
double timedPipeRun(char* program) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) die("pipe");
    if (write(input[1], "QUIT\nY\n", 7) != 7) die("write to the pipe");
    close(input[1]);
    char* argv[] = {program, nullptr};
    const auto begin = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) die("fork");
    if (pid == 0) {
        dup2(input[0], 0);
        dup2(output[1], 1);
        close(input[0]);
        close(output[0]);
        close(output[1]);
        execvp(argv[0], argv);
        std::_Exit(127);
    }
    close(input[0]);
    close(output[1]);
    char buffer[4096];
    while (read(output[0], buffer, sizeof buffer) > 0) {
    }
    close(output[0]);
    const int status = reap(pid);
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
    if (status != 0) {
        std::fprintf(stderr, "pty_run: %s ended with status %d\n", program, status);
        std::exit(2);
    }
    return micros;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int startup(int runs, int count, char** programs, bool piped) {
    auto timed = [piped](char* program) { return piped ? timedPipeRun(program) : timedRun(program); };
    std::vector<std::vector<double>> times(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) timed(programs[i]);  // warm the caches
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < count; ++i) times[static_cast<std::size_t>(i)].push_back(timed(programs[i]));
    }
    const double last = median(times.back());
    for (int i = 0; i < count; ++i) {
        const double m = median(times[static_cast<std::size_t>(i)]);
        std::printf("%-50s median %8.1f us  ratio %.2f\n", programs[i], m, m / last);
    }
    if (piped) {
        std::printf("(%d alternated runs of each through pipes)\n", runs);
    } else {
        std::printf("(%d alternated runs of each on a fresh 80x25 pty, TERM=%s)\n", runs, std::getenv("TERM"));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The terminal type of every pty: xterm-256color, unless PTY_RUN_TERM names another.
    const char* term = std::getenv("PTY_RUN_TERM");
    setenv("TERM", term != nullptr ? term : "xterm-256color", 1);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "play" && argc >= 4) return play(argv[2], argv + 3);
    if ((mode == "startup" || mode == "startup-pipe") && argc >= 4) {
        return startup(std::max(1, std::atoi(argv[2])), argc - 3, argv + 3, mode == "startup-pipe");
    }
    std::fprintf(stderr,
                 "usage: pty_run play KEYS PROGRAM [ARG...]\n"
                 "       pty_run startup RUNS PROGRAM... BASELINE\n"
                 "       pty_run startup-pipe RUNS PROGRAM... BASELINE\n");
    return 2;
}
