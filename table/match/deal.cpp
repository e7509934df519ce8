// The deal on this table: the user's cards face up, the computer players'
// backs painted, and the re-lay of the user's sorted row.

#include "game/deal.h"

#include "table/frmGioco.h"
#include "table/match/hand_layout.h"

namespace borlanda {

void frmGioco::daicarte() { borlanda::daicarte(s, *this); }

void frmGioco::OrdMieCarte(uint8_t p) { borlanda::OrdMieCarte(s, *this, p); }

void frmGioco::disabilito_opzioni() {
  menu_call->setEnabled(false);
  menu_score->setEnabled(false);
}

void frmGioco::metto_in_mano(uint8_t p, int j, uint8_t c) {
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
}

void frmGioco::suono_carta() { suona(kSuonoCarta); }

void frmGioco::ridispongo_mano() {
  for (int i = 1; i <= kCarteInMano; ++i) {
    const uint8_t c = s.carte_giocatore[1][i];
    if (!da_giocare(c)) continue;
    const PostoInMano posto = posto_in_mano(s, 1, i);
    carta[c].zOrder(0);
    carta[c].move(posto.x, posto.y);
  }
}

void frmGioco::nascondo_mazzo() { dorsov->setVisible(false); }

}  // namespace borlanda
