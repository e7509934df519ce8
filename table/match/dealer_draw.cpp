// The dealer draw: the user clicks the deck once per draw, for seats 2, 3, 4
// and 1; the highest face value deals, a tie at the top draws a new set.

#include "game/dealer_draw.h"

#include "table/frmGioco.h"

namespace borlanda {

namespace {
constexpr double kPausaChiusura = 1.0;
constexpr uint8_t kPrimoAEstrarre = 2;
constexpr double kMargineEstrazione = 10;  // seat 2's spot from the right edge
constexpr double kSinistraEstrazione4 = 15;
constexpr double kAltezzeEstrazione1 = 1.2;  // card heights above the bottom edge
constexpr double kAltezzeEstrazione3 = 0.2;  // card heights below the top edge
}  // namespace

void frmGioco::Scelta_Cartaro() {
  enum class Esito { Cartaro, Replay, Riparti };
  Esito esito = Esito::Riparti;
  while (esito == Esito::Riparti) {
    form.setBackColor(kVerdeTavolo);
    Posiziona_Players();
    dorsov->setVisible(true);
    personalize_players->setEnabled(true);
    menu_NewGame->setEnabled(false);
    menu_continue->setEnabled(false);
    s.fase = kFaseScelta;
    s.carte_estratte = 0;

    s.giocatore = kPrimoAEstrarre;
    for (;;) {
      s.carta_giocata = 0;
      ++s.carte_estratte;
      if (s.carte_estratte == kCarte + 1) {
        // Forty cards and no dealer: cartaro stays 0.
        s.fase = "";
        return;
      }
      rt.attendi(
          [this] {
            return menu_replay->checked() || s.fase == kFaseSceltaRiparte || s.carta_giocata != 0;
          },
          "a click on the deck");
      if (menu_replay->checked()) {
        esito = Esito::Replay;
        break;
      }
      if (s.fase == kFaseSceltaRiparte) {
        // The names dialog was closed with OK: draw again from the top.
        form.cls();
        esito = Esito::Riparti;
        break;
      }

      personalize_players->setEnabled(false);
      suona(kSuonoCarta);
      s.valori_estratti[s.giocatore] = ValCarta(s.carta_giocata);
      if (s.giocatore != 1) {
        s.giocatore = posto_seguente(s.giocatore);
        continue;
      }
      ord_massimo(s);
      if (s.cartaro != 0) {
        esito = Esito::Cartaro;
        break;
      }
      suona(kSuonoPareggio);
      rt.messaggio("Repeat, please");
      for (int k = s.carte_estratte - 3; k <= s.carte_estratte; ++k)
        carta[s.mazzo[k]].move(kParcheggioPresa, kParcheggioPresa);
      s.giocatore = kPrimoAEstrarre;
    }
  }

  if (esito == Esito::Replay) {
    s.giocatore = posto_seguente(s.cartaro);
    s.primo_di_mano = s.giocatore;
    form.cls();
    Posiziona_Players();
  }
  s.blocco_mouse = kBloccato;
  s.fase = "";
  s.giocatore = posto_seguente(s.cartaro);
  ritardo(kPausaChiusura);  // the deciding set stays in view
  for (int i = 1; i <= kCarte; ++i) carta[i].move(kParcheggio, kParcheggio);
}

void frmGioco::dorsov_Click() {
  if (s.fase.empty() || s.fase == kFaseNomi || menu_replay->checked()) return;
  s.carta_giocata = static_cast<uint8_t>(s.mazzo[s.carte_estratte]);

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
