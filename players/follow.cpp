#include "game/cards.h"
#include "players/player_constants.h"
#include "players/players.h"

namespace borlanda {
namespace {

// Volo on the last card of the suit, Striscio while more remain. The card
// being played still counts.
void segnale_per_conteggio(GameState& s) {
  s.segnale[s.giocatore] = Quante(s, s.seme_scelto) == 1 ? kVolo : kStriscio;
}

void gioco_alto(GameState& s) {
  Scelgo_la_Maggiore(s, s.seme_scelto);
  segnale_per_conteggio(s);
}

void gioco_basso(GameState& s) {
  const uint8_t g = s.giocatore;
  const uint8_t p = s.compagno[g];
  Scelgo_la_minore(s, s.seme_scelto);
  // An Ace on the leader's or the partner's slot, of any suit, is worth
  // taking with the 2 or the 3.
  const bool asso_in_tavola = ValCarta(s.carte_in_tavola[s.primo_di_mano]) == kAsso ||
                              ValCarta(s.carte_in_tavola[p]) == kAsso;
  if (asso_in_tavola && (Cè(s, s.seme_scelto, kTre) == 1 || Cè(s, s.seme_scelto, kDue) == 1)) {
    Scelgo_la_Maggiore(s, s.seme_scelto);
    return;
  }
  if (s.tabella_carichi[g][kAsso][s.seme_scelto] == 1) return;
  segnale_per_conteggio(s);
}

}  // namespace

void Scelta_Turni_Successivi(GameState& s, Casuale& caso) {
  const uint8_t g = s.giocatore;
  const uint8_t p = s.compagno[g];
  s.seme_scelto = Seme(s.carte_in_tavola[s.primo_di_mano]);

  if (s.segnale[p] == kBusso) {
    // The partner knocked with the card on its slot: answer in that suit.
    s.seme_scelto = Seme(s.carte_in_tavola[p]);
    s.segnale[p] = kNessuno;
    const uint8_t n = Quante(s, s.seme_scelto);
    if (n == 0) {
      Scelgo_una_minore(s, caso);
    } else if (n == 1) {
      gioco_basso(s);
    } else {
      s.seme_da_tornare[g] = s.seme_scelto;
      gioco_alto(s);
    }
    return;
  }

  if (Quante(s, s.seme_scelto) == 0) {
    Scelgo_una_minore(s, caso);
    return;
  }
  if (s.carte_in_tavola[p] != 0) {
    gioco_basso(s);
    return;
  }
  Scelgo_la_Maggiore(s, s.seme_scelto);
  if (vincente(s, s.carte_giocatore[g][s.posto_scelto]))
    gioco_alto(s);
  else
    gioco_basso(s);
}

}  // namespace borlanda
