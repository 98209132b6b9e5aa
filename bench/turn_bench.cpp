// One whole turn per iteration: the location block redrawn, the typed line
// read through the line editor, parsed and answered. Each benchmark plays a
// command, or a pair that undoes itself, so the game can go on for ever.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/transcript.hpp"
#include "console/console.hpp"
#include "console/memory_files.hpp"
#include "core/game.hpp"
#include "loop/turn_loop.hpp"

namespace vantaris {
namespace {

// Types the same lines again and again.
class RepeatingKeys : public KeySource {
public:
    // Flattens the lines into one list of key codes with Enter after each: {"E", "W"} becomes E,
    // Enter, W, Enter. The cast keeps characters above 127 from turning into negative codes.
    explicit RepeatingKeys(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            for (char ch : line) keys_.push_back(static_cast<unsigned char>(ch));
            keys_.push_back(keys::kEnter);
        }
    }
    // Never reports the end of input. The index wraps, so with four keys it goes from 3 back to 0.
    // At least one line must be given, since the remainder needs a non-empty list.
    std::optional<int> nextKey() override {
        const int key = keys_[next_];
        next_ = (next_ + 1) % keys_.size();
        return key;
    }

private:
    std::vector<int> keys_;
    std::size_t next_ = 0;
};

// The benchmarks fill this by position, so the order of the members matters.
struct Setup {
    int room;
    std::vector<int> carried;
    std::vector<std::pair<int, int>> placed;  // object, location
    bool transcribed = false;                 // followed by a transcript, as in plain mode
};

// Only the loop over `bench` is timed; building the game and placing the objects happen before it.
// State carries over from one iteration to the next, which is why the lines must leave the game
// able to take them again.
void playTurns(benchmark::State& bench, const Setup& setup, const std::vector<std::string>& lines) {
    RepeatingKeys keys(lines);
    Console console(keys);
    // Counts what the transcript hands on, plus one per line for its end: a line of 10 characters
    // adds 11. It stays 0 unless the transcript is set as listener.
    std::size_t written = 0;
    Transcript transcript([&written](std::string_view line) { written += line.size() + 1; });
    if (setup.transcribed) console.screen().setListener(&transcript);
    MemoryFiles files;  // no benchmark saves or loads
    Game game(console, files);
    startUp(game);
    // The setup is laid over the state startUp() leaves. `placed` comes after `carried`, so an
    // object named in both ends up at its placed location.
    game.state.currentRoom = setup.room;
    for (int object : setup.carried) locationOf(game.state, object) = CARRIED;
    for (auto [object, location] : setup.placed) locationOf(game.state, object) = location;
    for (auto _ : bench) {
        playTurn(game);
        // Keeps the compiler from dropping the work as unused.
        benchmark::DoNotOptimize(game.state.currentRoom);
        benchmark::DoNotOptimize(written);
    }
}

void BM_Compass(benchmark::State& s) { playTurns(s, {1, {}, {}}, {"E", "W"}); }
void BM_Inventory(benchmark::State& s) { playTurns(s, {12, {32, 33, 36}, {}}, {"I"}); }
void BM_NotUnderstood(benchmark::State& s) { playTurns(s, {1, {}, {}}, {"GET THE COT"}); }
void BM_Go(benchmark::State& s) { playTurns(s, {10, {}, {}}, {"GO LADD"}); }
void BM_GetDrop(benchmark::State& s) { playTurns(s, {12, {}, {}}, {"GET BOX", "DROP BOX"}); }
void BM_Open(benchmark::State& s) { playTurns(s, {1, {}, {}}, {"OPEN DOOR"}); }
void BM_Read(benchmark::State& s) { playTurns(s, {23, {50}, {}}, {"READ NOTE"}); }
void BM_Exam(benchmark::State& s) { playTurns(s, {27, {}, {}}, {"EXAM METE"}); }
// Object 17 is put in location 8, the room the turns start in, and object 16 at 0.
void BM_Push(benchmark::State& s) { playTurns(s, {8, {}, {{17, 8}, {16, 0}}}, {"PUSH BUTT"}); }
void BM_Turn(benchmark::State& s) { playTurns(s, {9, {50}, {}}, {"TURN HAND", "REPAIR"}); }
void BM_Put(benchmark::State& s) { playTurns(s, {59, {59}, {}}, {"PUT CARD", "SLOT"}); }
// Same room and lines as BM_Compass, so the difference between the two times is the transcript's
// share.
void BM_CompassTranscribed(benchmark::State& s) { playTurns(s, {1, {}, {}, true}, {"E", "W"}); }
void BM_ExamTranscribed(benchmark::State& s) { playTurns(s, {27, {}, {}, true}, {"EXAM METE"}); }

BENCHMARK(BM_Compass);
BENCHMARK(BM_Inventory);
BENCHMARK(BM_NotUnderstood);
BENCHMARK(BM_Go);
BENCHMARK(BM_GetDrop);
BENCHMARK(BM_Open);
BENCHMARK(BM_Read);
BENCHMARK(BM_Exam);
BENCHMARK(BM_Push);
BENCHMARK(BM_Turn);
BENCHMARK(BM_Put);
BENCHMARK(BM_CompassTranscribed);
BENCHMARK(BM_ExamTranscribed);

}  // namespace
}  // namespace vantaris

BENCHMARK_MAIN();
