#pragma once
// End of a hand and of a match.

#include "game_state.h"
#include "stage.h"

namespace borlanda {

// Gives the last-trick point to the couple of giocatore, truncates the hand's
// points (punti_prese and element mano of punti_noi/punti_loro) to whole
// points and adds the hand to the match totals.
void chiudo_mano(GameState& s);

// The match is over when a total has reached the target and the totals differ.
bool partita_finita(const GameState& s);

// The end of every hand: the hand closed, the score sheet shown, the requests
// of the Game menu cleared and its items set for what may follow. A match
// that is over opens New Game and the options again and starts its totals
// from 0, after the sheet has shown them.
void risultato(GameState& s, ScenaPartita& scena);

}  // namespace borlanda
