/*
 * Hooks the display's and the transcript file's listeners to the screen for one game.
 */
#include "common/game_session.hpp"

#include "common/front_end.hpp"
#include "common/screen_fan_out.hpp"

namespace vantaris {

GameEnd GameSession::play(FileLayer& files, ScreenListener* shown, const ArrivedSignal& arrived) {
    ScreenFanOut listeners{shown, log_ ? &log_->listener() : nullptr};
    console_.screen().setListener(&listeners);
    const GameEnd end = runGame(console_, files, arrived);
    // The fan-out dies with this call, so the screen must let go of it.
    console_.screen().setListener(nullptr);
    if (log_) log_->finish();
    return end;
}

}  // namespace vantaris
