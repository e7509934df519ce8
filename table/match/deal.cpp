// The deal of a hand and the sort of a hand, with the re-lay of the user's
// cards.

#include "game/deck.h"
#include "table/frmGioco.h"
#include "table/match/hand_layout.h"

namespace borlanda {

namespace {
constexpr double kPausaCarta = 0.2;
constexpr double kPausaRicevente = 1.0;
constexpr double kPausaFinale = 2.0;
constexpr double kPausaRiordino = 1.0;
}  // namespace

void frmGioco::daicarte() {
  menu_call->setEnabled(false);
  menu_score->setEnabled(false);
  s.blocco_mouse = kBloccato;

  for (int r = 0; r < kGiocatori; ++r) {
    const uint8_t p = ricevente(s.cartaro, r);
    // The user never receives first without a pause.
    if (r > 0 || p == 1) ritardo(kPausaRicevente);
    for (int j = 1; j <= kCarteInMano; ++j) {
      const uint8_t c = static_cast<uint8_t>(s.mazzo[kCarteInMano * r + j]);
      const PostoInMano posto = posto_in_mano(s, p, j);
      if (p == 1) {
        carta[c].move(posto.x, posto.y);
        carta[c].setTag(kJolly);
        carta[c].zOrder(0);
      } else {
        const auto& dorso = p == 3 ? dorsov->picture() : dorsoo->picture();
        form.paintPicture(dorso, posto.x, posto.y, posto.larghezza, posto.altezza);
        sul_tavolo.dorsi = form.pulizie();
      }
      s.carte_giocatore[p][j] = c;
      suona(kSuonoCarta);
      ritardo(kPausaCarta);
    }
    OrdMieCarte(p);
  }

  dorsov->setVisible(false);
  ritardo(kPausaFinale);
}

void frmGioco::OrdMieCarte(uint8_t p) {
  s.blocco_mouse = kBloccato;
  // A card held down with the right button keeps the hand in its order.
  if (s.carta_sollevata == 0) ordina_carte(s, p);
  if (p != 1) return;

  for (int i = 1; i <= kCarteInMano; ++i) {
    const uint8_t c = s.carte_giocatore[1][i];
    if (c < 1 || c > kGiocata) continue;
    const PostoInMano posto = posto_in_mano(s, 1, i);
    carta[c].zOrder(0);
    carta[c].move(posto.x, posto.y);
  }
  ritardo(kPausaRiordino);
}

}  // namespace borlanda
