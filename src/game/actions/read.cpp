#include <optional>
#include <string_view>

#include "actions/actions.hpp"
#include "world/names.hpp"
#include "world/sections.hpp"

namespace vantaris {

namespace {}

void handleRead(Game& game) {
    GameState& state = game.state;
    Console& console = game.console;

    // All writing on the station is foreign: nothing can be read without the
    // translator at hand, whatever the object.
    if (!isPresent(state, kTranslator)) return console.printLine("IT'S WRITTEN IN A STRANGE LANGUAGE.");
    console.printLine("IT SAYS:");
    const std::optional<std::string_view> text = findSectionText(game.stream, TextSection::Reading, state.nounObject);
    console.printLine(text ? *text : "NOTHING.");
}

}  // namespace vantaris
