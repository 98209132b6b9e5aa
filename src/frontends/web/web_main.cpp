// The browser edition: the game on an 80x25 screen in a web page.
//
// The page (page.js) owns the elements; this side runs the game and tells
// the page what changed: the rows of the screen that differ from what the
// page shows, the cursor, the state, and the transcript: each turn's new
// lines and the row in progress, for the page's text view and its log; and,
// for its map, each room shown with its listed exits.

#include <emscripten.h>

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "common/front_end.hpp"
#include "common/transcript.hpp"
#include "core/game.hpp"
#include "save/save_game.hpp"
#include "web/browser_files.hpp"
#include "web/browser_keys.hpp"

namespace vantaris {

namespace {

// clang-format off
EM_JS(void, vt_draw_row, (int row, const char* text), { VantarisPage.drawRow(row, UTF8ToString(text)); });
EM_JS(void, vt_draw_cursor, (int row, int column), { VantarisPage.drawCursor(row, column); });
EM_JS(void, vt_transcribe, (const char* lines, const char* pending), {
    VantarisPage.transcribe(UTF8ToString(lines), UTF8ToString(pending));
});
EM_JS(void, vt_name_saved_game, (const char* name), { VantarisPage.nameSavedGame(UTF8ToString(name)); });
EM_JS(void, vt_fail, (const char* what), { VantarisPage.failed(UTF8ToString(what)); });
EM_JS(void, vt_place_shown, (int room, const char* name, unsigned exits, const char* command), {
    VantarisPage.placeShown(room, UTF8ToString(name), exits, UTF8ToString(command));
});
// clang-format on

// The prompt the turn loop shows for each command, as the screen shows it.
constexpr std::string_view kCommandPrompt = "YOUR ACTION? ";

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

// The transcript lines written since the page last heard of them, sent with
// the row in progress.
class Transcriber {
public:
    Transcriber() : transcript_([this](std::string_view line) { add(line); }) {}

    ScreenListener& listener() { return transcript_; }
    void flush() {
        const std::string pending(transcript_.pending());
        vt_transcribe(lines_.c_str(), pending.c_str());
        lines_.clear();
    }
    void finish() {
        transcript_.finish();
        flush();
    }

private:
    void add(std::string_view line) {
        lines_ += line;
        lines_ += '\n';
    }

    Transcript transcript_;
    std::string lines_;
};

// Tells the page's map each room the game shows, the exits it lists and the
// command that led there.
class PageMap : public PlaceListener {
public:
    void placeShown(int room, std::string_view name, unsigned exits, std::string_view command) override {
        vt_place_shown(room, std::string(name).c_str(), exits, std::string(command).c_str());
    }
};

// Whether the game has just shown the prompt for a command and nothing else.
bool atCommandPrompt(const Screen& screen) {
    const std::string row = screen.rowText(screen.cursorRow());
    return screen.cursorColumn() == static_cast<int>(kCommandPrompt.size()) + 1 &&
           std::string_view(row).substr(0, kCommandPrompt.size()) == kCommandPrompt;
}

// Plays one game; returns whether it ended for a new one to start.
bool playOneGame(PageScreen& page, FileLayer& files) {
    Transcriber transcriber;
    Console* shown = nullptr;
    BrowserKeySource keys(
        [&] {
            page.draw(shown->screen());
            transcriber.flush();
        },
        [&] { return atCommandPrompt(shown->screen()); });
    Console console(keys);
    shown = &console;
    console.screen().setListener(&transcriber.listener());
    PageMap map;
    runGame(console, files, &map);
    const bool restart = keys.takeRestart();
    if (!restart) {
        page.draw(console.screen());
        transcriber.finish();
    }
    return restart;
}

}  // namespace

}  // namespace vantaris

// Plays game after game for as long as the page is open. Nothing the game
// throws gets here (every ending is runGame's result); anything else, such
// as memory running out, stops the page with a message.
int main() {
    using namespace vantaris;
    try {
        vt_name_saved_game(std::string(kSavedGame).c_str());
        PageScreen page;
        BrowserFiles files;
        for (;;) {
            if (!playOneGame(page, files)) waitForNewGame();
        }
    } catch (const std::exception& error) {
        vt_fail(error.what());
    } catch (...) {
        vt_fail("an unexpected error");
    }
    return 1;
}
