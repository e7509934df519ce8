// The computer players' hands, rows of backs painted on the table, repainted
// without the cards played so far.

#include "game/hand_layout.h"
#include "table/frmGioco.h"

namespace borlanda {

namespace {
// Ten backs half a card apart cover five and a half card widths.
constexpr double kLunghezzaFila = (kCarteInMano - 1) / 2.0 + 1;
}  // namespace

void frmGioco::cancella_dorsov() {
  const double w = s.larg_carta, h = s.alt_carta;
  const PostoInMano primo = posto_in_mano(s, 3, 1);
  form.boxFilled(primo.x, primo.y, primo.x + kLunghezzaFila * w, primo.y + h + 1, kVerdeTavolo);
  for (int i = 1; i <= kCarteInMano; ++i) {
    if (s.carte_giocatore[s.giocatore][i] > kGiocata) continue;
    const PostoInMano p = posto_in_mano(s, 3, i);
    form.paintPicture(dorsov->picture(), p.x, p.y, p.larghezza, p.altezza);
  }
}

void frmGioco::cancella_dorsoo() {
  const double w = s.larg_carta, h = s.alt_carta;
  const uint8_t lato = s.giocatore == 4 ? 4 : 2;
  const PostoInMano primo = posto_in_mano(s, lato, 1);
  form.boxFilled(primo.x, primo.y, primo.x + h + 1, primo.y + kLunghezzaFila * w + 1, kVerdeTavolo);
  for (int i = 1; i <= kCarteInMano; ++i) {
    if (s.carte_giocatore[s.giocatore][i] > kGiocata) continue;
    const PostoInMano p = posto_in_mano(s, lato, i);
    form.paintPicture(dorsoo->picture(), p.x, p.y, p.larghezza, p.altezza);
  }
}

}  // namespace borlanda
