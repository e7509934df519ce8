/*
 * Draws random slots of the deciding seat's hand from a clock-reseeded source, and picks a
 * fallback slot when no random draw could be accepted.
 */
#include "players/random_slot.h"

#include <algorithm>

#include "game/cards.h"

namespace borlanda {

uint8_t posto_estratto(Casuale& caso) {
  caso.riseme_da_orologio();
  // Truncation maps r to a slot, e.g. r = 0.37 gives int(4.7) = 4; the clamp keeps a result of 11
  // or below 1 inside 1..10.
  const int posto = static_cast<int>(caso.rnd() * kCarteInMano + 1);
  return static_cast<uint8_t>(std::clamp(posto, 1, static_cast<int>(kCarteInMano)));
}

uint8_t posto_di_ripiego(const GameState& s) {
  const auto& mano = s.carte_giocatore[s.giocatore];
  for (uint8_t posto = 1; posto <= kCarteInMano; ++posto)
    if (da_giocare(mano[posto]) && Seme(mano[posto]) == s.seme_scelto) return posto;
  // Reached only when no unplayed card is of seme_scelto.
  for (uint8_t posto = 1; posto <= kCarteInMano; ++posto)
    if (da_giocare(mano[posto])) return posto;
  return 0;
}

}  // namespace borlanda
