#include "web/browser_keys.hpp"

#include <emscripten.h>

#include "common/game_end.hpp"
#include "web/page_contract.hpp"

namespace vantaris {

namespace {

using page::kNewGame;
using page::kNoKey;

// A run of queued keys yields to the browser after this long.
constexpr double kSliceMilliseconds = 12;

// clang-format off
EM_JS(int, vt_take_key, (), { return VantarisPage.takeKey(); });
EM_JS(void, vt_set_state, (const char* state), { VantarisPage.setState(UTF8ToString(state)); });
EM_ASYNC_JS(void, vt_key_arrival, (), { await VantarisPage.keyArrival(); });
EM_ASYNC_JS(void, vt_breathe, (), { await VantarisPage.breathe(); });
// clang-format on

}  // namespace

BrowserKeySource::BrowserKeySource(Redraw redraw) : redraw_(std::move(redraw)) {}

std::optional<int> BrowserKeySource::nextKey() {
    // The slices start at the first key: the game's start-up is not broken
    // up, so no frame shows the page before its first prompt, however slow
    // the machine.
    if (!started_) {
        started_ = true;
        lastYield_ = emscripten_get_now();
    }
    if (emscripten_get_now() - lastYield_ > kSliceMilliseconds) {
        redraw_();
        vt_breathe();
        lastYield_ = emscripten_get_now();
    }
    int key = vt_take_key();
    if (key == kNoKey) {
        redraw_();
        vt_set_state("waiting");
        vt_key_arrival();
        vt_set_state("busy");
        lastYield_ = emscripten_get_now();
        key = vt_take_key();
    }
    if (key == kNewGame) stopGame({GameEnd::Reason::NewGame});
    return key;
}

void waitForNewGame() {
    vt_set_state("ended");
    while (vt_take_key() != kNewGame) vt_key_arrival();
    vt_set_state("busy");
}

}  // namespace vantaris
