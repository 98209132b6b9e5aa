/*
 * Finds the object a noun means; if two present objects share NOTE, the lower number wins.
 */
#include "world/game_state.hpp"

namespace vantaris {

int findPresentObject(const GameState& state, std::string_view key) {
    for (int object = 1; object <= kObjectCount; ++object) {
        if (state.objects[object].objectKey == key && isPresent(state, object)) return object;
    }
    return 0;
}

}  // namespace vantaris
