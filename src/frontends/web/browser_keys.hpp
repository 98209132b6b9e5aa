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
class BrowserKeySource : public KeySource {
public:
    using Redraw = std::function<void()>;
    explicit BrowserKeySource(Redraw redraw);

    std::optional<int> nextKey() override;

private:
    Redraw redraw_;
    double lastYield_ = 0;
    bool started_ = false;
};

// Waits, yielding to the browser, until the page asks for a new game.
void waitForNewGame();

}  // namespace vantaris
