#pragma once
// The deal of a hand, card by card on the table, and the sort of a hand.

#include <cstdint>

#include "game_state.h"
#include "stage.h"

namespace borlanda {

// Deals mazzo(1..40) by cartaro into the four hands, one card at a time with
// its sound and pause, and sorts each hand after its tenth card.
void daicarte(GameState& s, Scena& scena);

// Sorts hand p, unless the user holds a card down; for the user also lays the
// row again and pauses.
void OrdMieCarte(GameState& s, Scena& scena, uint8_t p);

}  // namespace borlanda
