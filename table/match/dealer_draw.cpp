// The dealer draw on this table: the rules draw, the user clicks the deck and
// the card turned up shows at the spot of the seat that draws it.

#include "game/dealer_draw.h"

#include "table/frmGioco.h"

namespace borlanda {

namespace {
constexpr double kMargineEstrazione = 10;  // seat 2's spot from the right edge
constexpr double kSinistraEstrazione4 = 15;
constexpr double kAltezzeEstrazione1 = 1.2;  // card heights above the bottom edge
constexpr double kAltezzeEstrazione3 = 0.2;  // card heights below the top edge
}  // namespace

void frmGioco::Scelta_Cartaro() { borlanda::Scelta_Cartaro(s, *this); }

void frmGioco::sfondo_tavolo() { form.setBackColor(kVerdeTavolo); }

void frmGioco::mostro_mazzo() { dorsov->setVisible(true); }

void frmGioco::suono_pareggio() { suona(kSuonoPareggio); }

void frmGioco::metto_via_estratta(uint8_t c) { carta[c].move(kParcheggioPresa, kParcheggioPresa); }

void frmGioco::parcheggio_carte() {
  for (int i = 1; i <= kCarte; ++i) carta[i].move(kParcheggio, kParcheggio);
}

void frmGioco::dorsov_Click() {
  if (!giro_carta(s, menu_replay->checked())) return;

  const double cx = s.centro_x, cy = s.centro_y, w = s.larg_carta, h = s.alt_carta;
  tk::Picture& c = carta[s.carta_giocata];
  switch (s.giocatore) {
    case 1:
      c.move(cx - w / 2, 2 * cy - kAltezzeEstrazione1 * h);
      break;
    case 2:
      c.move(2 * cx - w - kMargineEstrazione, cy - h / 2);
      break;
    case 3:
      c.move(cx - w / 2, kAltezzeEstrazione3 * h);
      break;
    default:
      c.move(kSinistraEstrazione4, cy - h / 2);
      break;
  }
}

}  // namespace borlanda
