#pragma once
// The random slot pick the computer players fall back on, bounded so that it
// always ends.

#include <cstdint>

#include "game/game_state.h"
#include "game/random_source.h"

namespace borlanda {

// Reseeds from the clock and draws a slot 1..10 as Int(r * 10 + 1).
uint8_t posto_estratto(Casuale& caso);

// The slot to settle for when no slot of the deciding seat's hand would be
// accepted: its first unplayed card of seme_scelto, else its first unplayed
// card; 0 when it holds no unplayed card at all.
uint8_t posto_di_ripiego(const GameState& s);

// Draws slots of the deciding seat's hand until `accetta` takes one. A hand
// in which no slot would be taken gets no draw at all, or the draw would run
// for ever: it gets posto_di_ripiego.
template <class Accetta>
uint8_t posto_a_caso(const GameState& s, Casuale& caso, Accetta accetta) {
  bool qualcuno = false;
  for (uint8_t posto = 1; posto <= kCarteInMano && !qualcuno; ++posto) qualcuno = accetta(posto);
  if (!qualcuno) return posto_di_ripiego(s);
  for (;;) {
    const uint8_t posto = posto_estratto(caso);
    if (accetta(posto)) return posto;
  }
}

}  // namespace borlanda
