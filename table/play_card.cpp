// A played card put on the table: to its start spot on the player's side, the
// user's signal asked when he leads, the signal performed, then into the
// player's trick slot.

#include "game/legality.h"
#include "table/frmGioco.h"
#include "table/table_layout.h"
#include "table/trick_slots.h"

namespace borlanda {

namespace {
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
      if (segnale_chiesto(s, 1)) {
        List1->setLeft(parcheggio_lista(kListaAttesa));
        s.stato_lista = kListaAttesa;
        rt.attendi([this] { return lista_risposta(s.stato_lista); },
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
