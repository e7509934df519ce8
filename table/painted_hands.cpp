// The computer players' hands, rows of backs painted on the table, repainted
// without the cards played so far.

#include "table/frmGioco.h"

namespace borlanda {

namespace {
constexpr double kAltoFilaSopra = 25;
constexpr double kMargineLaterale = 5;
constexpr double kInizioFila = 2.8;     // card widths left of the centre (top row)
constexpr double kInizioColonna = 2.6;  // card widths above the centre (side rows)
constexpr double kLunghezzaFila = 5.5;  // card widths covered by ten backs
}  // namespace

void frmGioco::cancella_dorsov() {
  const double cx = s.centro_x, w = s.larg_carta, h = s.alt_carta;
  const double X0 = cx - kInizioFila * w;
  form.boxFilled(X0, kAltoFilaSopra, X0 + kLunghezzaFila * w, h + kAltoFilaSopra + 1, kVerdeTavolo);
  for (int i = 1; i <= kCarteInMano; ++i)
    if (s.carte_giocatore[s.giocatore][i] <= kGiocata)
      form.paintPicture(dorsov->picture(), X0 + (i - 1) * w / 2, kAltoFilaSopra, w, h);
}

void frmGioco::cancella_dorsoo() {
  const double cx = s.centro_x, cy = s.centro_y, w = s.larg_carta, h = s.alt_carta;
  const double X = s.giocatore == 4 ? kMargineLaterale : 2 * cx - h - kMargineLaterale;
  const double Y0 = cy - kInizioColonna * w;
  form.boxFilled(X, Y0, X + h + 1, Y0 + kLunghezzaFila * w + 1, kVerdeTavolo);
  for (int i = 1; i <= kCarteInMano; ++i)
    if (s.carte_giocatore[s.giocatore][i] <= kGiocata)
      form.paintPicture(dorsoo->picture(), X, Y0 + (i - 1) * w / 2, h, w);
}

}  // namespace borlanda
