#include "game/cards.h"
#include "players/player_constants.h"
#include "players/players.h"

namespace borlanda {

uint8_t Quante(const GameState& s, uint8_t seme) {
  uint8_t n = 0;
  for (int v = 1; v <= kCarteInMano; ++v)
    if (s.mappa_seme[s.giocatore][seme][v] == kSegnoTenuta) ++n;
  return n;
}

uint8_t Cè(const GameState& s, uint8_t seme, int16_t valore) {
  return s.mappa_seme[s.giocatore][seme][valore] == kSegnoTenuta ? 1 : 0;
}

uint8_t Trovo_Carta(const GameState& s, int16_t valore, uint8_t seme) {
  const int carta = (seme - 1) * 10 + valore;
  for (uint8_t posto = 1; posto <= kCarteInMano; ++posto)
    if (s.carte_giocatore[s.giocatore][posto] == carta) return posto;
  return 0;
}

// Seat 4's hand is never searched: its played cards count as still out.
bool Carta_Uscita(GameState& s, uint8_t valore, int16_t seme) {
  const int giocata = (seme - 1) * 10 + valore + kGiocata;
  for (int p = 1; p <= 3; ++p)
    for (s.contatore = 1; s.contatore <= kCarteInMano; ++s.contatore)
      if (s.carte_giocatore[p][s.contatore] == giocata) return true;
  return false;
}

// By value alone; a slot of a seat that has not played yet is read as it
// stands, an empty one as a King.
bool vincente(const GameState& s, uint8_t carta) {
  const int o = posizione_forza(ValCarta(carta));
  for (int i = 1; i <= kGiocatori; ++i) {
    if (i == s.giocatore) continue;
    if (o > posizione_forza(ValCarta(s.carte_in_tavola[i]))) return false;
  }
  return true;
}

}  // namespace borlanda
