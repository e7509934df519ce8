// The user's mouse on the card pictures and the signal list: the card played,
// the follow-suit rule, the lifted card and the signal handshake.

#include <string>

#include "table/frmGioco.h"

namespace borlanda {

namespace {

bool scelta_fatta(const GameState& s) {
  return s.stato_lista == kListaScelta || s.stato_lista == kListaNessuno;
}
}  // namespace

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
      rt.attendi([this] { return scelta_fatta(s); }, "the user's signal choice from the list");
    }
    return;
  }
  if (Button != tk::Pulsante::Sinistro) return;

  if (appena_giocata) {
    List1->setLeft(std::stod(kListaNessuno));
    s.stato_lista = kListaNessuno;
    return;
  }
  // A card already accepted in this pass waits for the hand loop: a second one
  // would be played too.
  if (premuta.tag() != kJolly || s.blocco_mouse == kBloccato || s.carta_giocata != 0) return;

  const uint8_t seme_uscito = Seme(s.carte_in_tavola[s.primo_di_mano]);
  bool ha_il_seme = false;
  for (int i = 1; i <= kCarteInMano; ++i) {
    const uint8_t c = s.carte_giocatore[1][i];
    if (c > kGiocata) continue;
    if (c == Index) s.posto_scelto = static_cast<uint8_t>(i);
    if (Seme(c) == seme_uscito) ha_il_seme = true;
  }

  if (s.primo_di_mano == 1 || !ha_il_seme || Seme(static_cast<uint8_t>(Index)) == seme_uscito) {
    s.carta_giocata = static_cast<uint8_t>(Index);
    suona(kSuonoCarta);
    premuta.setTag("");
    s.carte_giocatore[1][s.posto_scelto] =
        static_cast<uint8_t>(s.carte_giocatore[1][s.posto_scelto] + kGiocata);
  } else {
    rt.messaggio("You have " + s.nomi_semi[seme_uscito]);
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
  List1->setLeft(std::stod(kListaScelta));
  s.stato_lista = kListaScelta;
}

}  // namespace borlanda
