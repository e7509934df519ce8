#include "game/cards.h"
#include "players/player_constants.h"
#include "players/players.h"
#include "players/random_slot.h"

namespace borlanda {
namespace {

// Reached only when the choice found no card, which means the holdings mask
// shows a card the hand does not hold unplayed.
void ripiego(GameState& s, Casuale& caso) {
  const uint8_t primo = s.carte_in_tavola[s.primo_di_mano];
  if (primo == 0) {
    Scelgo_una_minore(s, caso);
  } else {
    s.seme_scelto = Seme(primo);
    const auto& mano = s.carte_giocatore[s.giocatore];
    // An Ace, 2 or 3 goes only when nothing else of the suit is left.
    const bool solo_carichi = Quante(s, s.seme_scelto) <= Cè(s, s.seme_scelto, kAsso) +
                                                              Cè(s, s.seme_scelto, kDue) +
                                                              Cè(s, s.seme_scelto, kTre);
    s.posto_scelto = posto_a_caso(s, caso, [&](uint8_t posto) {
      const uint8_t c = mano[posto];
      if (!da_giocare(c) || Seme(c) != s.seme_scelto) return false;
      return ValCarta(c) >= kMinimoLiscio || solo_carichi;
    });
  }
  // A mask that disagrees with the hand can leave the throw-away without a
  // slot too; never play the empty slot 0.
  if (s.posto_scelto == 0) s.posto_scelto = posto_di_ripiego(s);
}

}  // namespace

void scelgo_carta_da_giocare(GameState& s, Casuale& caso) {
  if (s.giocatore == s.primo_di_mano)
    Scelta_Primo_Turno(s, caso);
  else
    Scelta_Turni_Successivi(s, caso);

  if (s.posto_scelto == 0) ripiego(s, caso);

  // A seat with no card left to play has nothing to take.
  if (s.posto_scelto == 0) {
    s.carta_giocata = 0;
    return;
  }
  const uint8_t c = s.carte_giocatore[s.giocatore][s.posto_scelto];
  s.carta_giocata = c;
  s.mappa_seme[s.giocatore][Seme(c)][ValCarta(c)] = kSegnoGiocata;
  s.carte_giocatore[s.giocatore][s.posto_scelto] = static_cast<uint8_t>(c + kGiocata);
}

}  // namespace borlanda
