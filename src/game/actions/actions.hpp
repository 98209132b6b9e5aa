#pragma once

#include "core/game.hpp"

namespace vantaris {

// The nine verb handlers. Each is entered with state.nounObject set to a
// present object, prints its answer and returns to end the turn, or ends the
// game through endInFailure or stopProgram.
void handleGo(Game& game);
void handleGet(Game& game);
void handleDrop(Game& game);
void handleRead(Game& game);
void handleExam(Game& game);
void handleOpen(Game& game);
void handlePush(Game& game);
void handleTurn(Game& game);
void handlePut(Game& game);

}  // namespace vantaris
