// A played card put on the table: to its start spot on the player's side, the
// user's signal asked when he leads, the signal performed, then into the
// player's trick slot.

#include <string>

#include "table/frmGioco.h"
#include "table/table_layout.h"
#include "table/trick_slots.h"

namespace borlanda {

namespace {
// The user is asked for a signal when leading any trick but the last.
constexpr int kUltimaPresaConSegnale = 9;
constexpr double kPausaDopoSegnale = 0.5;
}  // namespace

void frmGioco::muovo_carta_da_giocare() {
  tk::Picture& c = carta[s.carta_giocata];
  c.zOrder(1);
  const QPointF partenza = partenza_carta(s, s.giocatore, c.top());
  c.move(partenza.x(), partenza.y());

  switch (s.giocatore) {
    case 2:
    case 4:
      suona(kSuonoCarta);
      cancella_dorsoo();
      break;
    case 3:
      suona(kSuonoCarta);
      cancella_dorsov();
      break;
    case 1:
      if (s.numero_presa <= kUltimaPresaConSegnale && s.primo_di_mano == 1) {
        List1->setLeft(std::stod(kListaAttesa));
        s.stato_lista = kListaAttesa;
        rt.attendi(
            [this] { return s.stato_lista == kListaNessuno || s.stato_lista == kListaScelta; },
            "the user's signal on the card led");
      }
      break;
  }

  bool segnalato = true;
  switch (s.segnale[s.giocatore]) {
    case kVolo:
      liscio();
      break;
    case kBusso:
      busso();
      break;
    case kStriscio:
      striscio();
      break;
    default:
      segnalato = false;
      break;
  }

  const QPointF posto = posto_presa(s, s.giocatore);
  c.move(posto.x(), posto.y());
  if (segnalato) ritardo(kPausaDopoSegnale);
}

}  // namespace borlanda
