#pragma once
// The hand loop: the declarations, then forty turns, the user's or a computer
// seat's, and the end of every trick.

#include "game_state.h"
#include "seat.h"
#include "stage.h"

namespace borlanda {

// Plays one hand from the declarations to the fortieth card; giocatore holds
// the seat that leads the first trick. The user sits at seat 1, the computer
// players at seats 2 to 4.
void gioco(GameState& s, Scena& scena, Giocatore& utente, Giocatore& computer);

}  // namespace borlanda
