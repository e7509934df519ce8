#pragma once
// Dealer draw.

#include "game_state.h"

namespace borlanda {

// Names the dealer from valori_estratti(1..4): the seat whose face value is
// above the other three; 0 when the top value was drawn twice or more.
void ord_massimo(GameState& s);

}  // namespace borlanda
