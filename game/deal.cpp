#include "deal.h"

#include "deck.h"

namespace borlanda {

namespace {
constexpr double kPausaCarta = 0.2;
constexpr double kPausaRicevente = 1.0;
constexpr double kPausaFinale = 2.0;
constexpr double kPausaRiordino = 1.0;
}  // namespace

void daicarte(GameState& s, Scena& scena) {
  scena.disabilito_opzioni();
  s.blocco_mouse = kBloccato;

  for (int r = 0; r < kGiocatori; ++r) {
    const uint8_t p = ricevente(s.cartaro, r);
    // The user never receives first without a pause.
    if (r > 0 || p == 1) scena.ritardo(kPausaRicevente);
    for (int j = 1; j <= kCarteInMano; ++j) {
      const uint8_t c = static_cast<uint8_t>(s.mazzo[kCarteInMano * r + j]);
      scena.metto_in_mano(p, j, c);
      s.carte_giocatore[p][j] = c;
      scena.suono_carta();
      scena.ritardo(kPausaCarta);
    }
    OrdMieCarte(s, scena, p);
  }

  scena.nascondo_mazzo();
  scena.ritardo(kPausaFinale);
}

void OrdMieCarte(GameState& s, Scena& scena, uint8_t p) {
  s.blocco_mouse = kBloccato;
  // A card held down with the right button keeps the hand in its order.
  if (s.carta_sollevata == 0) ordina_carte(s, p);
  if (p != 1) return;
  scena.ridispongo_mano();
  scena.ritardo(kPausaRiordino);
}

}  // namespace borlanda
