/*
 * Decides a trick's winner and credits its points; attribuisco_punteggio reads the giocatore that
 * DETERMINO_TURNO sets.
 */
#include "trick.h"

#include <utility>

namespace borlanda {

void DETERMINO_TURNO(GameState& s) {
  for (int i = 1; i <= kGiocatori; ++i) {
    s.copia_tavola[i] = s.carte_in_tavola[i];
    s.indici[i] = static_cast<uint8_t>(i);
  }
  // Taken before the sort reorders carte_in_tavola.
  const uint8_t seme_uscita = Seme(s.carte_in_tavola[s.primo_di_mano]);

  // Ranks all four cards whatever their suit; equal strengths keep seat order.
  bool scambio = true;
  // Ascending posizione_forza, swapping only on strictly less, so ties keep seat order.
  while (scambio) {
    scambio = false;
    for (int i = 2; i <= kGiocatori; ++i) {
      if (posizione_forza(ValCarta(s.carte_in_tavola[i])) <
          posizione_forza(ValCarta(s.carte_in_tavola[i - 1]))) {
        std::swap(s.carte_in_tavola[i - 1], s.carte_in_tavola[i]);
        std::swap(s.indici[i - 1], s.indici[i]);
        scambio = true;
      }
    }
  }

  // The first card of the led suit wins; the leader's own card always qualifies.
  for (int i = 1; i <= kGiocatori; ++i) {
    if (Seme(s.carte_in_tavola[i]) == seme_uscita) {
      s.giocatore = s.indici[i];
      s.primo_di_mano = s.indici[i];
      return;
    }
  }
}

void attribuisco_punteggio(GameState& s) {
  int terzi = 0;
  // The order does not matter here: the sum is taken over the sorted cards.
  for (int i = 1; i <= kGiocatori; ++i) terzi += terzi_del_valore(ValCarta(s.carte_in_tavola[i]));
  const Punti presa = Punti::di_terzi(terzi);
  // Even seats score for couple 2, odd seats for couple 1.
  if (s.giocatore % 2 == 0) {
    s.punti_prese[2] += presa;
    s.punti_loro[s.mano] += presa;
  } else {
    s.punti_prese[1] += presa;
    s.punti_noi[s.mano] += presa;
  }
}

}  // namespace borlanda
