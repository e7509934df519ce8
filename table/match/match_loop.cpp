// The match loop, the reset for a new match, the table set-up before a dealer
// draw, the paced wait and the Game menu.

#include <cmath>

#include "game/deck.h"
#include "table/frmGioco.h"
#include "table/toolkit/runtime.h"

namespace borlanda {

namespace {
constexpr double kMillisecondiPerUnita = 30500.0;  // divided by the play-rate factor
}

void frmGioco::Main() {
  personalize_players->setEnabled(false);
  s.mano = 1;
  menu_continue->setEnabled(false);
  ritardo(2.0);  // the title stays on the table meanwhile
  // What the first paint left for later, if that paint has not come: the
  // card pictures are decoded before any card is dealt.
  completa_tavolo();
  testo->setVisible(false);
  personalize_players->setEnabled(true);

  enum class Da { Top, Next, Deal };
  Da da = Da::Top;
  for (;;) {
    if (da == Da::Top) {
      gioco_imposta();
      // No saved deck: shuffle one, so the draw always has forty cards.
      if (!mazzo_completo(s)) Mescola(s, caso);
      Scelta_Cartaro();
      // Repeat: same deck, same dealer, no shuffle and no save.
      da = menu_replay->checked() ? Da::Deal : Da::Next;
    }
    if (da == Da::Next) {
      s.giocatore = posto_seguente(s.cartaro);
      s.primo_di_mano = s.giocatore;
      Mescola(s, caso);
      Set_Write();
    }

    menu_replay->setEnabled(false);
    menu_replay->setChecked(false);
    s.mazzo_salvato = false;
    daicarte();
    ricostruisci_mappa_seme(s);
    gioco();
    risultato();
    menu_NewGame->setEnabled(true);

    rt.attendi([this] { return menu_replay->checked() || s.nuova_partita || s.continua; },
               "Continue, New Game or Repeat the last hand");

    if (menu_replay->enabled() && menu_replay->checked()) {
      // The repeated hand's points will take the place of these.
      form.cls();
      s.totali[1] = static_cast<uint16_t>(s.totali[1] - s.punti_noi[s.mano].intero());
      s.totali[2] = static_cast<uint16_t>(s.totali[2] - s.punti_loro[s.mano].intero());
      s.punti_noi[s.mano] = {};
      s.punti_loro[s.mano] = {};
      da = Da::Top;
    } else if (s.continua) {
      form.cls();
      s.cartaro = posto_seguente(s.cartaro);
      s.mano = static_cast<uint8_t>(s.mano + 1);
      da = Da::Next;
    } else {
      Azzera();
      da = Da::Top;
    }
  }
}

void frmGioco::Azzera() {
  s.carte_giocate = 0;
  s.mano = 1;
  s.fase = "";
  s.numero_presa = 0;
  s.carta_giocata = 0;
  s.segnale = {};
  s.seme_da_tornare = {};
  s.valori_estratti = {};
  s.carte_in_tavola = {};
  s.copia_tavola = {};
  s.indici = {};
  s.tabella_carichi = {};
  s.punti_accuso = {};
  s.punti_noi = {};
  s.punti_loro = {};
  s.carte_giocatore = {};
  s.accusi = {};
  cancella_mappa_seme(s);
  s.totali = {};
  s.tempo_scaduto = false;
  s.continua = false;
}

void frmGioco::gioco_imposta() {
  cancella_mappa_seme(s);
  form.cls();
  s.compagno = {0, 3, 4, 1, 2};
  Posiziona_Players();
  for (int i = 1; i <= kCarte; ++i) {
    carta[i].move(kParcheggio, kParcheggio);
    carta[i].setTag("");
    carta[i].setVisible(true);
  }
  dorsov->move(s.centro_x - s.larg_carta / 2, s.centro_y - s.alt_carta / 2);
  dorsov->setVisible(true);
}

void frmGioco::ritardo(double t) {
  s.tempo_scaduto = false;
  const double ms = t * kMillisecondiPerUnita / static_cast<double>(s.fattore_velocita);
  Timer1->setInterval(static_cast<int>(std::floor(ms)));
  Timer1->setEnabled(true);
  rt.attendi([this] { return s.tempo_scaduto; }, "a paced pause");
  Timer1->setEnabled(false);
}

void frmGioco::Timer1_Timer() { s.tempo_scaduto = true; }

void frmGioco::menu_NewGame_Click() { s.nuova_partita = true; }

void frmGioco::continue_Click() {
  s.continua = true;
  dorsov->setVisible(true);
}

void frmGioco::menu_replay_Click() {
  if (s.mazzo_salvato) {
    rt.messaggio("No hand so far played");
    return;
  }
  if (s.mano > 1) {
    rt.messaggio(
        "The final score will report the points of repeated hand\r"
        "These will take the place of the previous one");
    menu_replay->setChecked(true);
  }
}

}  // namespace borlanda
