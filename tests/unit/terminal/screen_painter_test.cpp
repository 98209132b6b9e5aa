#include "terminal/screen_painter.hpp"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/front_end.hpp"
#include "console/console.hpp"
#include "console/keys.hpp"
#include "console/memory_files.hpp"
#include "terminal/terminal_view.hpp"

namespace vantaris {
namespace {

// Stands in for the curses screen: holds what it was handed, counts the rows
// of each paint, and flags a row handed over from or up to a cell that did
// not change.
class RecordingCanvas : public RowCanvas {
public:
    void putCells(int row, int column, std::string_view text) override {
        ASSERT_GE(row, 1);
        ASSERT_LE(row, kScreenRows);
        ASSERT_GE(column, 1);
        ASSERT_FALSE(text.empty());
        ASSERT_LE(column - 1 + text.size(), static_cast<std::size_t>(kScreenColumns));
        std::string& held = rows[row - 1];
        if (held.empty()) held.assign(kScreenColumns, '\0');  // never handed over: differs from anything
        const auto from = static_cast<std::size_t>(column - 1);
        if (held[from] == text.front() || held[from + text.size() - 1] == text.back()) repeated.push_back(row);
        held.replace(from, text.size(), text);
        put.push_back(row);
        lastPut = {column, std::string(text)};
        cursorRow = row;  // as mvaddchnstr leaves it
        cursorColumn = column;
    }
    void placeCursor(int row, int column) override {
        cursorRow = row;
        cursorColumn = column;
    }
    void show() override {
        ++shows;
        shownRows = rows;
        shownCursor = {cursorRow, cursorColumn};
    }
    // Forgets the counts of the last paint, keeps what it holds.
    void startPaint() {
        put.clear();
        repeated.clear();
        shows = 0;
    }

    std::array<std::string, kScreenRows> rows{};  // empty until handed over
    std::array<std::string, kScreenRows> shownRows{};
    std::pair<int, int> shownCursor{0, 0};
    int cursorRow = 0;
    int cursorColumn = 0;
    std::vector<int> put;                 // the rows of the last paint
    std::pair<int, std::string> lastPut;  // the column and text last put
    std::vector<int> repeated;
    int shows = 0;
};

// Keys for a game that paint the screen before each one, as the terminal's
// key source does, and check what each paint handed over.
class PaintingKeys : public KeySource {
public:
    void typeLines(std::string_view text) {
        for (char ch : text) keys_.push_back(ch == '\n' ? keys::kEnter : static_cast<unsigned char>(ch));
    }
    void show(const Screen& screen) { screen_ = &screen; }

    std::optional<int> nextKey() override {
        canvas.startPaint();
        const bool drawn = painter.paint(*screen_, kScreenRows, canvas);
        ++waits;
        EXPECT_EQ(canvas.repeated, std::vector<int>{}) << "unchanged cells handed over at wait " << waits;
        // The terminal is told only when something changed, and then shows the game's screen.
        EXPECT_EQ(canvas.shows, drawn ? 1 : 0) << "wait " << waits;
        EXPECT_EQ(drawn, !canvas.put.empty() || canvas.shownCursor != lastCursor_) << "wait " << waits;
        for (int row = 1; row <= kScreenRows; ++row) {
            EXPECT_EQ(canvas.shownRows[row - 1], shownRow(*screen_, row)) << "row " << row << ", wait " << waits;
        }
        const std::pair<int, int> cursor{screen_->cursorRow(), screen_->cursorColumn()};
        EXPECT_EQ(canvas.shownCursor, cursor) << "wait " << waits;
        lastCursor_ = canvas.shownCursor;
        if (keys_.empty()) return std::nullopt;
        const int key = keys_.front();
        keys_.pop_front();
        return key;
    }

    ScreenPainter painter;
    RecordingCanvas canvas;
    int waits = 0;

private:
    std::deque<int> keys_;
    const Screen* screen_ = nullptr;
    std::pair<int, int> lastCursor_{0, 0};
};

std::string sessionInput(const std::string& name) {
    std::ifstream in(std::string(VANTARIS_SESSIONS_DIR) + "/" + name + ".in", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every recorded session played with the painter before each key: no row
// goes to curses again unless it changed, and then only from its first
// changed cell to its last; each wait shows the screen.
TEST(ScreenPainter, EachWaitHandsOverOnlyTheRowsThatChanged) {
    for (const char* name : {"winning_escape", "rough_input", "save_and_load", "first_steps"}) {
        SCOPED_TRACE(name);
        const std::string input = sessionInput(name);
        ASSERT_FALSE(input.empty());
        PaintingKeys keys;
        keys.typeLines(input);
        Console console(keys);
        keys.show(console.screen());
        MemoryFiles files;
        runGame(console, files);
        EXPECT_GT(keys.waits, 20);
    }
}

struct Fixture {
    PaintingKeys keys;
    Console console{keys};
    Fixture() { keys.show(console.screen()); }
    Screen& screen() { return console.screen(); }
    void paint(int rows = kScreenRows) {
        keys.canvas.startPaint();
        keys.painter.paint(screen(), rows, keys.canvas);
    }
};

TEST(ScreenPainter, ATypedKeyHandsOverItsRowAndAnUnchangedScreenNothing) {
    Fixture f;
    f.screen().moveCursor(kLastScrollRow, 1);
    f.screen().writeText("YOUR ACTION? ");
    f.paint();
    EXPECT_EQ(f.keys.canvas.put.size(), static_cast<std::size_t>(kScreenRows));  // the first paint draws all

    f.screen().writeChar('E');
    f.paint();
    EXPECT_EQ(f.keys.canvas.put, std::vector<int>{kLastScrollRow});
    EXPECT_EQ(f.keys.canvas.lastPut, (std::pair<int, std::string>{14, "E"}));  // the one cell that changed
    EXPECT_EQ(f.keys.canvas.shownCursor, (std::pair<int, int>{kLastScrollRow, 15}));

    f.paint();  // nothing changed: nothing handed, nothing sent
    EXPECT_TRUE(f.keys.canvas.put.empty());
    EXPECT_EQ(f.keys.canvas.shows, 0);

    f.screen().moveCursor(3, 7);  // only the cursor moved
    f.paint();
    EXPECT_TRUE(f.keys.canvas.put.empty());
    EXPECT_EQ(f.keys.canvas.shows, 1);
    EXPECT_EQ(f.keys.canvas.shownCursor, (std::pair<int, int>{3, 7}));
}

TEST(ScreenPainter, AForgottenOrResizedScreenIsDrawnInFull) {
    Fixture f;
    f.screen().writeText("A\tB");  // a tab is shown as a blank
    f.paint();
    EXPECT_EQ(f.keys.canvas.rows[0], "A B" + std::string(77, ' '));

    f.keys.painter.forget();
    f.paint();
    EXPECT_EQ(f.keys.canvas.put.size(), static_cast<std::size_t>(kScreenRows));
    EXPECT_EQ(f.keys.canvas.shows, 1);

    // A terminal of 24 rows: every row of it again, the cursor kept on it.
    f.screen().moveCursor(kScreenRows, 1);
    f.paint(kLastScrollRow);
    EXPECT_EQ(f.keys.canvas.put.size(), static_cast<std::size_t>(kLastScrollRow));
    EXPECT_EQ(f.keys.canvas.shownCursor, (std::pair<int, int>{kLastScrollRow, 1}));
}

}  // namespace
}  // namespace vantaris
