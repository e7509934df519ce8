#pragma once
// Declarations: four and three of a kind of aces, twos and threes, and the
// Napoletana (Ace, 2 and 3 of one suit).

#include <string>

#include "game_state.h"

namespace borlanda {

constexpr int kLarghezzaVoceAccuso = 34;

// Fills tabella_carichi and accusi from the four dealt hands and adds each
// seat's declaration points to punti_accuso (which must be 0 on entry).
void esamino_accuso(GameState& s);

// The text of seat p's declaration box: one entry per declared slot, each
// padded with blanks to 34 characters. Empty when p declared nothing.
std::string testo_accuso(const GameState& s, uint8_t p);

}  // namespace borlanda
