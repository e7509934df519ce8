/*
 * Answers, from the trick state alone, whether a card may be played and whether a signal is asked
 * or shown; carta_ammessa falls back on tiene_seme.
 */
#include "legality.h"

namespace borlanda {

bool tiene_seme(const GameState& s, uint8_t p, uint8_t seme) {
  for (int k = 1; k <= kCarteInMano; ++k) {
    const uint8_t c = s.carte_giocatore[p][k];
    if (da_giocare(c) && Seme(c) == seme) return true;
  }
  return false;
}

bool carta_ammessa(const GameState& s, uint8_t p, uint8_t c) {
  if (p == s.primo_di_mano) return true;
  // Needs the leader's card already in carte_in_tavola whenever p is not the leader.
  const uint8_t seme_uscito = Seme(s.carte_in_tavola[s.primo_di_mano]);
  return Seme(c) == seme_uscito || !tiene_seme(s, p, seme_uscito);
}

bool segnale_chiesto(const GameState& s, uint8_t p) {
  return p == s.primo_di_mano && presa_con_segnale(s.numero_presa);
}

bool segnale_mostrato(const GameState& s, uint8_t segnale) {
  if (!presa_con_segnale(presa_della_carta(s.carte_giocate))) return false;
  if (segnale == kBusso) return ValCarta(s.carta_giocata) != kTre;
  // Volo and Striscio may come from any seat when all may declare, otherwise only from the leader.
  return s.chiamata_tutti != kChiamataSoloPrimo || s.giocatore == s.primo_di_mano;
}

}  // namespace borlanda
