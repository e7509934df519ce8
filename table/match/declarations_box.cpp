// The declaration box of the player to move, shown during the second trick and
// hidden from the third.

#include "game/declarations.h"
#include "table/frmGioco.h"

namespace borlanda {

namespace {
constexpr double kSopraManoUtente = 24;  // the user's box ends 4 above his row
constexpr double kDentroMani = 30;       // from the painted hands towards the centre
}  // namespace

void frmGioco::dichiaro_accuso() {
  const uint8_t p = s.giocatore;
  bool dichiara = false;
  for (int i = 1; i <= kSlotAccusi; ++i) dichiara = dichiara || s.accusi[p][i] != kAccusoNessuno;
  if (!dichiara) return;

  tk::TextBox& box = TxtAccuso[p];
  box.setText("");
  const double cx = s.centro_x, cy = s.centro_y, h = s.alt_carta;
  const double W = box.width(), H = box.height();
  switch (p) {
    case 1:
      box.move(cx - W / 2, 2 * cy - h - kSopraManoUtente - H);
      break;
    case 2:
      box.move(2 * cx - h - kDentroMani - W, cy - H / 2);
      break;
    case 3:
      box.move(cx - W / 2, h + kDentroMani);
      break;
    default:
      box.move(h + kDentroMani, cy - H / 2);
      break;
  }
  box.setVisible(true);
  box.setText(testo_accuso(s, p));
}

void frmGioco::nascondo_accusi() {
  for (int i = 1; i <= kGiocatori; ++i) TxtAccuso[i].setVisible(false);
}

}  // namespace borlanda
