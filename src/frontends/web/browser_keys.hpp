#pragma once

#include <functional>
#include <optional>

#include "console/keys.hpp"

namespace vantaris {

// Keys typed into the page. The page queues them (before the game has
// loaded, too); nextKey() takes the next one, and when there is none it
// draws the screen and gives control back to the browser until one comes.
// A long run of queued keys (a big paste) is broken up the same way every
// few milliseconds, so the page stays responsive while it is typed.
//
// A request from the page to start a new game ends the running one, for
// that reason (GameEnd::Reason::NewGame).
//
// Before the first key and each key after Enter it asks `atPrompt` whether
// the game has just asked for a new command, and if so tells the page, which
// keeps the game from there so that a reload can resume it.
class BrowserKeySource : public KeySource {
public:
    using Redraw = std::function<void()>;
    using AtPrompt = std::function<bool()>;
    BrowserKeySource(Redraw redraw, AtPrompt atPrompt);

    std::optional<int> nextKey() override;

private:
    Redraw redraw_;
    AtPrompt atPrompt_;
    bool lineStart_ = true;
    double lastYield_ = 0;
};

// Waits, yielding to the browser, until the page asks for a new game.
void waitForNewGame();

}  // namespace vantaris
