#pragma once
// The match loop, the reset for a new match, the table set-up before a dealer
// draw and the request to repeat the last hand.

#include "game_state.h"
#include "random_source.h"
#include "seat.h"
#include "stage.h"

namespace borlanda {

// The match loop: the title pause, then for ever the dealer draw, the shuffle
// and save, the deal, the hand and its score sheet, and a wait for Continue,
// New Game or Repeat the last hand. It never returns: the program ends from
// inside one of the table's waits. `caso` shuffles.
void Main(GameState& s, ScenaPartita& scena, Giocatore& utente, Giocatore& computer, Casuale& caso);

// The match state back to a new match's; the dealer, the deck, the options
// and the names stay.
void Azzera(GameState& s);

// The table before a dealer draw.
void gioco_imposta(GameState& s, ScenaPartita& scena);

// Repeat the last hand chosen: refused while the deck is the saved one of the
// last run, ignored in the first hand of a match, else announced and marked
// for the match loop.
void chiedo_ripetizione(GameState& s, ScenaPartita& scena);

}  // namespace borlanda
