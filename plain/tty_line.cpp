#include "plain/tty_line.hpp"

// What the terminal line does alike on every system; its modes and signals
// are in the system's own file beside this one.

namespace vantaris {

void TtyLine::showPending() {
    if (!active_ || transcript_ == nullptr || screen_ == nullptr) return;
    if (takeContinued()) {
        write_("\r");
        line_.forget();
    }
    write_(line_.show(transcript_->pending(), static_cast<std::size_t>(screen_->cursorColumn() - 1)));
}

void TtyLine::writeLine(std::string_view line) {
    if (active_) {
        write_(line_.end(line));
        return;
    }
    write_(line);
    write_("\n");
}

}  // namespace vantaris
