// The browser edition: the game on an 80x25 screen in a web page.
//
// The page (page.js) owns the elements; this side runs the game and tells
// the page what changed: the rows of the screen that differ from what the
// page shows, the cursor, the state, and each turn's new transcript lines
// for the live region that screen readers follow.

#include <emscripten.h>

#include <array>
#include <string>

#include "frontend/front_end.hpp"
#include "frontend/transcript.hpp"
#include "web/browser_files.hpp"
#include "web/browser_keys.hpp"

namespace vantaris {

namespace {

EM_JS(void, vt_draw_row, (int row, const char* text), { VantarisPage.drawRow(row, UTF8ToString(text)); });
EM_JS(void, vt_draw_cursor, (int row, int column), { VantarisPage.drawCursor(row, column); });
EM_JS(void, vt_announce, (const char* lines), { VantarisPage.announce(UTF8ToString(lines)); });

// What the page shows, so that only the rows that changed are touched. The
// page starts with every row blank.
class PageScreen {
public:
    PageScreen() { shown_.fill(std::string(kScreenColumns, ' ')); }

    void draw(const Screen& screen) {
        for (int row = 1; row <= kScreenRows; ++row) {
            std::string text = screen.rowText(row);
            if (text == shown_[row - 1]) continue;
            vt_draw_row(row, text.c_str());
            shown_[row - 1] = std::move(text);
        }
        vt_draw_cursor(screen.cursorRow(), screen.cursorColumn());
    }

private:
    std::array<std::string, kScreenRows> shown_;
};

// The transcript lines written since the page last heard of them.
class Announcer {
public:
    void add(std::string_view line) {
        pending_ += line;
        pending_ += '\n';
    }
    void flush() {
        if (pending_.empty()) return;
        vt_announce(pending_.c_str());
        pending_.clear();
    }

private:
    std::string pending_;
};

// Plays one game; returns whether it ended for a new one to start.
bool playOneGame(PageScreen& page, FileLayer& files) {
    Announcer announcer;
    Transcript transcript([&announcer](std::string_view line) { announcer.add(line); });
    Console* shown = nullptr;
    BrowserKeySource keys([&] {
        page.draw(shown->screen());
        announcer.flush();
    });
    Console console(keys);
    shown = &console;
    console.screen().setListener(&transcript);
    runGame(console, files);
    const bool restart = keys.takeRestart();
    if (!restart) {
        transcript.finish();
        page.draw(console.screen());
        announcer.flush();
    }
    return restart;
}

}  // namespace

}  // namespace vantaris

int main() {
    using namespace vantaris;
    PageScreen page;
    BrowserFiles files;
    for (;;) {
        if (!playOneGame(page, files)) waitForNewGame();
    }
}
