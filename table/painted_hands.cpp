// The computer players' hands, rows of backs painted on the table, repainted
// without the cards played so far.

#include "table/frmGioco.h"
#include "table/match/hand_layout.h"

namespace borlanda {

namespace {
// Ten backs half a card apart cover five and a half card widths.
constexpr double kLunghezzaFila = (kCarteInMano - 1) / 2.0 + 1;
}  // namespace

void frmGioco::cancella_dorsov() { dipingo_fila(3, s.giocatore); }

void frmGioco::cancella_dorsoo() { dipingo_fila(s.giocatore == 4 ? 4 : 2, s.giocatore); }

void frmGioco::dipingo_mani() {
  for (uint8_t p = 2; p <= kGiocatori; ++p) dipingo_fila(p, p);
}

void frmGioco::dipingo_fila(uint8_t lato, uint8_t p) {
  const double w = s.larg_carta, h = s.alt_carta;
  const PostoInMano primo = posto_in_mano(s, lato, 1);
  if (lato == 3) {
    form.boxFilled(primo.x, primo.y, primo.x + kLunghezzaFila * w, primo.y + h + 1, kVerdeTavolo);
  } else {
    form.boxFilled(primo.x, primo.y, primo.x + h + 1, primo.y + kLunghezzaFila * w + 1,
                   kVerdeTavolo);
  }
  const auto& dorso = lato == 3 ? dorsov->picture() : dorsoo->picture();
  for (int i = 1; i <= kCarteInMano; ++i) {
    // A slot not dealt yet in this match holds no card.
    const uint8_t c = s.carte_giocatore[p][i];
    if (!da_giocare(c)) continue;
    const PostoInMano posto = posto_in_mano(s, lato, i);
    form.paintPicture(dorso, posto.x, posto.y, posto.larghezza, posto.altezza);
  }
  sul_tavolo.dorsi = form.pulizie();
}

}  // namespace borlanda
