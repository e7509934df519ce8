// The user's mouse on the card pictures and the signal list: the card played
// when the rules allow it, the lifted card and the signal handshake.

#include <string>

#include "game/legality.h"
#include "table/frmGioco.h"
#include "table/table_layout.h"

namespace borlanda {

void frmGioco::carta_MouseDown(int Index, tk::Pulsante Button) {
  Text2->setVisible(false);
  Text4->setVisible(false);

  tk::Picture& premuta = carta[Index];
  const bool appena_giocata = carta[s.carta_giocata].tag().empty() && Index == s.carta_giocata;

  if (Button == tk::Pulsante::Destro) {
    s.carta_sollevata = static_cast<int16_t>(Index);
    premuta.zOrder(0);
    if (appena_giocata && s.primo_di_mano == 1 && s.stato_lista == kListaAttesa) {
      List1->move(premuta.left() + s.larg_carta, premuta.top());
      rt.attendi([this] { return lista_risposta(s.stato_lista); },
                 "the user's signal choice from the list");
    }
    return;
  }
  if (Button != tk::Pulsante::Sinistro) return;

  if (appena_giocata) {
    List1->setLeft(parcheggio_lista(kListaNessuno));
    s.stato_lista = kListaNessuno;
    return;
  }
  // A card already accepted in this pass waits for the hand loop: a second one
  // would be played too.
  if (premuta.tag() != kJolly || s.blocco_mouse == kBloccato || s.carta_giocata != 0) return;

  const uint8_t cliccata = static_cast<uint8_t>(Index);
  for (uint8_t i = 1; i <= kCarteInMano; ++i)
    if (s.carte_giocatore[1][i] == cliccata) s.posto_scelto = i;

  if (carta_ammessa(s, 1, cliccata)) {
    s.carta_giocata = cliccata;
    suona(kSuonoCarta);
    premuta.setTag("");
    s.carte_giocatore[1][s.posto_scelto] =
        static_cast<uint8_t>(s.carte_giocatore[1][s.posto_scelto] + kGiocata);
  } else {
    rt.messaggio("You have " + s.nomi_semi[Seme(s.carte_in_tavola[s.primo_di_mano])]);
  }
}

void frmGioco::carta_MouseUp(int, tk::Pulsante Button) {
  if (Button != tk::Pulsante::Destro || s.carta_sollevata == 0) return;
  const int16_t blocco = s.blocco_mouse;
  OrdMieCarte(1);
  s.carta_sollevata = 0;
  s.blocco_mouse = blocco;
}

void frmGioco::List1_Click() {
  if (s.stato_lista != kListaAttesa) return;
  s.segnale[1] = static_cast<uint8_t>(List1->listIndex());
  List1->setLeft(parcheggio_lista(kListaScelta));
  s.stato_lista = kListaScelta;
}

}  // namespace borlanda
