#pragma once
// Dealer draw.

#include <cstdint>

#include "game_state.h"
#include "stage.h"

namespace borlanda {

// The dealer draw: the user turns up one deck card per click for seats 2, 3,
// 4 and 1; the highest face value deals, a tie at the top draws a new set.
// Returns with cartaro 1..4; at once, keeping the dealer, when Repeat the last
// hand is marked; or with cartaro 0 after forty cards without a dealer. OK of
// the names dialog (fase "Scelta Cartaro_") starts it again from the top.
void Scelta_Cartaro(GameState& s, ScenaPartita& scena);

// A click on the deck: during the draw it turns up the card at carte_estratte
// into carta_giocata and returns true; outside it, while the names dialog is
// open or when Repeat is marked, it does nothing and returns false. A second
// click before the draw takes the card turns up the same card again.
bool giro_carta(GameState& s, bool ripeti_segnato);

// Names the dealer from valori_estratti(1..4): the seat whose face value is
// above the other three; 0 when the top value was drawn twice or more.
void ord_massimo(GameState& s);

}  // namespace borlanda
