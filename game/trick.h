#pragma once
// Trick winner and card points.

#include "game_state.h"

namespace borlanda {

// Finds the winner of the four cards in carte_in_tavola (seat order) led by
// primo_di_mano: copies the trick to copia_tavola, sorts carte_in_tavola by
// strength carrying indici, and sets giocatore and primo_di_mano to the winner.
void DETERMINO_TURNO(GameState& s);

// Adds the trick's card points, in thirds, to the couple of giocatore.
void attribuisco_punteggio(GameState& s);

}  // namespace borlanda
