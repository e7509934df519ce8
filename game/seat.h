#pragma once
// A seat's choice of card and signal: the one call the hand makes of every
// seat, the user's and the computer players' alike.

#include "game_state.h"

namespace borlanda {

class Giocatore {
 public:
  virtual ~Giocatore() = default;
  // The seat in giocatore chooses: on return carta_giocata holds the card and
  // its hand slot card + 100; a computer seat's signal is in segnale, the
  // user's comes while the table places his card.
  virtual void scelgo_carta(GameState& s) = 0;
};

}  // namespace borlanda
