// The command line's fuzz target: the options and the choice of front end,
// run by runProgram on a host of the target's own. Nothing here touches a
// real path or the process's standard streams: the transcript file is a
// stream in memory, plain mode plays on memory file descriptors, the saved
// game lies in memory, and the drawn screen is a stand-in that draws nothing.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.hpp"
#include "common/exit_status.hpp"
#include "console/memory_files.hpp"
#include "fuzz/play.hpp"
#include "fuzz/targets.hpp"
#include "plain/plain.hpp"
#include "save/save_game.hpp"

namespace vantaris::fuzz {

namespace {

// The keys plain mode is given, one set chosen by the input.
constexpr std::array<std::string_view, 3> kKeys{"I\nQUIT\nY\n", "SAVE\n\nE\nLOAD\n\n", ""};

// A memory file descriptor holding `bytes`, read from its start.
int memoryDescriptor(std::string_view bytes) {
    const int descriptor = ::memfd_create("vantaris-fuzz", MFD_CLOEXEC);
    VANTARIS_FUZZ_CHECK(descriptor >= 0);
    VANTARIS_FUZZ_CHECK(::write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    VANTARIS_FUZZ_CHECK(::lseek(descriptor, 0, SEEK_SET) == 0);
    return descriptor;
}

std::string contentsOf(int descriptor) {
    std::string bytes;
    VANTARIS_FUZZ_CHECK(::lseek(descriptor, 0, SEEK_SET) == 0);
    char buffer[4096];
    for (ssize_t count; (count = ::read(descriptor, buffer, sizeof buffer)) > 0;) bytes.append(buffer, count);
    return bytes;
}

// Plain mode's output for `keys` on a pipe, with no transcript file: what a
// transcript file must hold.
std::string plainTranscript(std::string_view keys) {
    MemoryFiles files;
    std::FILE* in = ::fdopen(memoryDescriptor(keys), "r");
    std::FILE* out = ::fdopen(memoryDescriptor(""), "w");
    VANTARIS_FUZZ_CHECK(in != nullptr && out != nullptr);
    VANTARIS_FUZZ_CHECK(exitStatus(runPlain(in, out, files)) == kGameOverStatus);
    std::string transcript = contentsOf(fileno(out));
    std::fclose(in);
    std::fclose(out);
    return transcript;
}

const std::string& expectedTranscript(std::size_t keys) {
    static std::map<std::size_t, std::string> known;
    auto found = known.find(keys);
    if (found == known.end()) found = known.emplace(keys, plainTranscript(kKeys[keys])).first;
    return found->second;
}

// The transcript file: a stream whose bytes stay in memory, full once it
// holds `capacity` of them.
struct MemoryStream {
    std::string bytes;
    std::size_t capacity;
    bool closed = false;

    static ssize_t write(void* cookie, const char* data, std::size_t size) {
        auto& stream = *static_cast<MemoryStream*>(cookie);
        const std::size_t room = stream.capacity - std::min(stream.capacity, stream.bytes.size());
        if (room == 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t taken = std::min(room, size);
        stream.bytes.append(data, taken);
        return static_cast<ssize_t>(taken);
    }
    static int close(void* cookie) {
        static_cast<MemoryStream*>(cookie)->closed = true;
        return 0;
    }
};

// The input's first byte: what the host is like.
struct HostShape {
    bool onTerminal;
    bool terminalDraws;
    GameEnd terminalEnd;
    bool outputFails;
    int openError;         // 0: the transcript opens
    std::size_t capacity;  // of the transcript file
    std::size_t keys;      // which of kKeys plain mode gets
};

HostShape shapeOf(std::uint8_t flags, std::uint8_t more) {
    constexpr std::array kTerminalEnds{GameEnd{}, GameEnd::bySignal(SIGINT), GameEnd::bySignal(SIGTERM),
                                       GameEnd::bySignal(SIGHUP)};
    constexpr std::array kOpenErrors{0, 0, 0, 0, 0, 0, ENOENT, ENXIO};
    constexpr std::array<std::size_t, 8> kCapacities{
        std::string::npos, std::string::npos, std::string::npos, std::string::npos, 0, 100, 0, 0};
    const std::size_t transcript = flags >> 5;
    return {(flags & 1) != 0,
            (flags & 2) != 0,
            kTerminalEnds[(flags >> 2) & 3],
            (flags & 0x10) != 0,
            kOpenErrors[transcript],
            kCapacities[transcript],
            static_cast<std::size_t>(more % kKeys.size())};
}

class FuzzHost : public Host {
public:
    explicit FuzzHost(const HostShape& shape) : shape_(shape) {}

    int writeOut(std::string_view text) override {
        output += text;
        return shape_.outputFails && !text.empty() ? EIO : 0;
    }
    void writeError(std::string_view text) override { errors += text; }

    // No saved game is there; the transcript opened is the saved game's file
    // when it was named so in this folder, as the opening would create it.
    bool savedGameNamed() override { return false; }
    bool isSavedGame(std::FILE*) override {
        askedSavedGame = true;
        return openedPath == kSavedGame || openedPath == "./" + std::string(kSavedGame);
    }
    void removeSavedGame() override { removedSavedGame = true; }
    std::FILE* openTranscript(const std::string& path, int& error) override {
        openedPath = path;
        if (shape_.openError != 0) {
            error = shape_.openError;
            return nullptr;
        }
        file.capacity = shape_.capacity;
        std::FILE* stream = ::fopencookie(&file, "a", {nullptr, MemoryStream::write, nullptr, MemoryStream::close});
        VANTARIS_FUZZ_CHECK(stream != nullptr);
        opened = true;
        return stream;
    }
    bool onTerminal() override { return shape_.onTerminal; }
    FileLayer& files() override { return files_; }

    // The drawn screen cannot run here: it draws nothing, or says that it
    // cannot draw, as the real one does on a terminal it does not know.
    std::optional<GameEnd> runTerminal(TranscriptFile*) override {
        VANTARIS_FUZZ_CHECK(!ranTerminal && !ranPlain);
        ranTerminal = true;
        if (!shape_.terminalDraws) return std::nullopt;
        return shape_.terminalEnd;
    }
    GameEnd runPlain(TranscriptFile* log) override {
        VANTARIS_FUZZ_CHECK(!ranPlain);
        ranPlain = true;
        std::FILE* in = ::fdopen(memoryDescriptor(kKeys[shape_.keys]), "r");
        std::FILE* out = ::fdopen(memoryDescriptor(""), "w");
        VANTARIS_FUZZ_CHECK(in != nullptr && out != nullptr);
        const GameEnd end = vantaris::runPlain(in, out, files_, log);
        plainOut = contentsOf(fileno(out));
        std::fclose(in);
        std::fclose(out);
        return end;
    }
    int waitForKey(std::string_view prompt) override {
        VANTARIS_FUZZ_CHECK(!waited && (ranTerminal || ranPlain));
        waited = true;
        closingPrompt = prompt;
        return 0;
    }

    std::string output;  // standard output
    std::string errors;  // standard error
    bool askedSavedGame = false;
    bool removedSavedGame = false;
    std::optional<std::string> openedPath;
    bool opened = false;
    MemoryStream file{{}, 0};  // the transcript file
    bool ranTerminal = false;
    bool ranPlain = false;
    bool waited = false;  // for a key at the end, after closingPrompt
    std::string closingPrompt;
    std::string plainOut;

private:
    HostShape shape_;
    MemoryFiles files_;
};

// What is written on standard error is whole lines of the program's, with
// no control character but the line ends, none of the C1 ones either.
void checkMessages(const std::string& err) {
    for (std::size_t start = 0; start < err.size();) {
        VANTARIS_FUZZ_CHECK(err.compare(start, 10, "vantaris: ") == 0);
        const std::size_t end = err.find('\n', start);
        VANTARIS_FUZZ_CHECK(end != std::string::npos);
        start = end + 1;
    }
    for (std::size_t i = 0; i < err.size(); ++i) {
        const auto byte = static_cast<unsigned char>(err[i]);
        VANTARIS_FUZZ_CHECK(byte == '\n' || (byte >= 0x20 && byte != 0x7F));
        if (byte == 0xC2 && i + 1 < err.size()) {
            const auto next = static_cast<unsigned char>(err[i + 1]);
            VANTARIS_FUZZ_CHECK(next < 0x80 || next > 0x9F);
        }
    }
}

std::size_t linesIn(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

int commandLine(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const HostShape shape = shapeOf(data[0], data[1]);
    // The arguments: the rest of the input, cut at every NUL byte.
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::vector<std::string_view> args;
    for (std::size_t start = 0; start <= rest.size();) {
        const std::size_t end = std::min(rest.find('\0', start), rest.size());
        args.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    if (rest.empty()) args.clear();

    FuzzHost host(shape);
    const int status = runProgram(args, host);
    checkMessages(host.errors);
    const bool played = host.ranTerminal || host.ranPlain;
    if (host.opened) VANTARIS_FUZZ_CHECK(host.file.closed);  // nothing is left open

    if (!played) {
        // An answer, or a game that could not start: nothing opened but a
        // transcript that was the saved game, which it created and removed
        // again; at most one line on standard error.
        VANTARIS_FUZZ_CHECK(status == kGameOverStatus || status == kFailureStatus || status == kUsageStatus);
        VANTARIS_FUZZ_CHECK(host.opened == host.removedSavedGame);
        VANTARIS_FUZZ_CHECK(!host.opened || (host.askedSavedGame && status == kUsageStatus));
        if (status == kUsageStatus) {
            VANTARIS_FUZZ_CHECK(host.output.empty() && linesIn(host.errors) == 1);
        } else if (status == kGameOverStatus) {
            VANTARIS_FUZZ_CHECK(!host.output.empty() && host.errors.empty());
        } else {
            VANTARIS_FUZZ_CHECK(shape.outputFails && !host.output.empty() && linesIn(host.errors) == 1);
        }
        if (host.openedPath)
            VANTARIS_FUZZ_CHECK(status == kUsageStatus && (shape.openError != 0 || host.removedSavedGame));
        return 0;
    }

    // A transcript file was named, opened, and found not to be the saved game.
    VANTARIS_FUZZ_CHECK(host.output.empty());
    VANTARIS_FUZZ_CHECK(!host.openedPath || (host.askedSavedGame && host.opened && !host.removedSavedGame));
    // The drawn screen only where both streams are terminals; plain mode
    // wherever it did not draw.
    VANTARIS_FUZZ_CHECK(!host.ranTerminal || shape.onTerminal);
    VANTARIS_FUZZ_CHECK(host.ranPlain == !(host.ranTerminal && shape.terminalDraws));
    // A key is waited for at the end only on a terminal, and not after a stop.
    VANTARIS_FUZZ_CHECK(!host.waited ||
                        (shape.onTerminal && status < kSignalStatusBase && !host.closingPrompt.empty()));
    if (host.ranPlain) {
        const std::string& expected = expectedTranscript(shape.keys);
        VANTARIS_FUZZ_CHECK(host.plainOut == expected);
        if (host.opened) {
            // The file gets what the pipe gets, as far as it could take it.
            const bool full = host.file.bytes.size() < expected.size();
            VANTARIS_FUZZ_CHECK(expected.compare(0, host.file.bytes.size(), host.file.bytes) == 0);
            VANTARIS_FUZZ_CHECK(status == (full ? kOutputErrorStatus : kGameOverStatus));
            VANTARIS_FUZZ_CHECK(linesIn(host.errors) == (full ? 1u : 0u));
        } else {
            VANTARIS_FUZZ_CHECK(status == kGameOverStatus && host.errors.empty());
        }
    } else {
        VANTARIS_FUZZ_CHECK(status == exitStatus(shape.terminalEnd) && host.errors.empty());
        VANTARIS_FUZZ_CHECK(!host.opened || host.file.bytes.empty());
    }
    return 0;
}

}  // namespace vantaris::fuzz
