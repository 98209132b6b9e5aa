// The browser edition: the game on an 80x25 screen in a web page.
//
// The page (page.js) owns the elements; this side runs the game and tells
// the page what changed: the rows of the screen that differ from what the
// page shows, the cursor, the state, the transcript (each turn's new lines
// and the row in progress, for the page's text view and its log), what the
// line editor did, with the game's state at each command, from which the
// page keeps the game in progress, and, for its map, each room shown with
// its listed exits.

#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "common/exit_status.hpp"
#include "common/front_end.hpp"
#include "common/transcript.hpp"
#include "core/game.hpp"
#include "loop/turn_loop.hpp"
#include "save/save_game.hpp"
#include "web/browser_files.hpp"
#include "web/browser_keys.hpp"
#include "web/kept_game.hpp"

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
EM_JS(void, vt_line_asked, (int command, const char* state, int size), {
    VantarisPage.lineAsked(command !== 0, command ? HEAPU8.slice(state, state + size) : null);
});
EM_JS(void, vt_key_taken, (int key, int changed, const char* line, int length), {
    VantarisPage.keyTaken(key, changed !== 0, HEAPU8, line, length);
});
EM_JS(void, vt_started_from, (int taken), { VantarisPage.startedFrom(taken !== 0); });
// Returns whether the page holds a state to start from; if so, *bytes points
// to a malloc'd copy of it.
EM_JS(int, vt_start_state, (char** bytes, int* size), {
    const state = VantarisPage.startState();
    if (!state) return 0;
    const copy = _malloc(state.length + 1);
    HEAPU8.set(state, copy);
    HEAP32[bytes >> 2] = copy;
    HEAP32[size >> 2] = state.length;
    return 1;
});
EM_JS(void, vt_place_shown, (int room, const char* name, unsigned exits, const char* command), {
    VantarisPage.placeShown(room, UTF8ToString(name), exits, UTF8ToString(command));
});
// clang-format on

// Whether the editor asks for a line after the turn loop's command prompt.
bool isCommandPrompt(std::string_view prompt) {
    return prompt.size() == kCommandPrompt.size() + kPromptMark.size() && prompt.starts_with(kCommandPrompt) &&
           prompt.ends_with(kPromptMark);
}

// Tells the page what the line editor does: each line asked for, with the
// game's state at each command, and each key taken, with the line after it.
class PageLine : public LineWatcher {
public:
    PageLine(const Console& console, const KeptGame& game, bool startFrom)
        : console_(console), game_(game), startFrom_(startFrom) {}

    void lineAsked(std::string_view prompt) override {
        if (!isCommandPrompt(prompt)) {
            vt_line_asked(0, nullptr, 0);
            return;
        }
        if (startFrom_) {
            vt_started_from(static_cast<int>(game_.startedFrom()));
            startFrom_ = false;
        }
        const std::string state = game_.state();
        vt_line_asked(1, state.data(), static_cast<int>(state.size()));
    }
    void keyTaken(int key, bool changed) override {
        const std::string& line = console_.typedLine();
        vt_key_taken(key, static_cast<int>(changed), line.data(), static_cast<int>(line.size()));
    }

private:
    const Console& console_;
    const KeptGame& game_;
    bool startFrom_;
};

// The state the page asks the next game to start from, if any.
std::optional<std::string> startState() {
    char* bytes = nullptr;
    int size = 0;
    if (vt_start_state(&bytes, &size) == 0) return std::nullopt;
    std::string state(bytes, static_cast<std::size_t>(size));
    std::free(bytes);
    return state;
}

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

// Plays one game; returns whether it ended for a new one to start.
bool playOneGame(PageScreen& page, FileLayer& files) {
    Transcriber transcriber;
    Console* shown = nullptr;
    BrowserKeySource keys([&] {
        page.draw(shown->screen());
        transcriber.flush();
    });
    Console console(keys);
    shown = &console;
    console.screen().setListener(&transcriber.listener());
    const std::optional<std::string> from = startState();
    KeptGame game;
    PageMap map;
    PageLine line(console, game, from.has_value());
    console.setLineWatcher(&line);
    const bool restart = game.play(console, files, from, &map).reason == GameEnd::Reason::NewGame;
    if (!restart) {
        page.draw(console.screen());
        transcriber.finish();
    }
    return restart;
}

}  // namespace

}  // namespace vantaris

// Plays game after game for as long as the page is open. Nothing the game
// throws gets here (every ending is the result of KeptGame::play); anything else, such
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
    return kFailureStatus;
}
