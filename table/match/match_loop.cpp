// The match on this table: the rules run the loop, the window performs it.
// Here too the table set-up before a dealer draw, the paced wait, the waits
// for the user and the Game menu.

#include "game/match_loop.h"

#include <cmath>

#include "table/frmGioco.h"
#include "toolkit/runtime.h"

namespace borlanda {

namespace {
constexpr double kMillisecondiPerUnita = 30500.0;  // divided by the play-rate factor
}

void frmGioco::Main() { borlanda::Main(s, *this, utente, computer, caso); }

void frmGioco::gioco_imposta() { borlanda::gioco_imposta(s, *this); }

void frmGioco::attendo(const std::function<bool()>& fatto, const char* cosa) {
  rt.attendi(fatto, cosa);
}

void frmGioco::messaggio(const std::string& testo) { rt.messaggio(testo); }

tk::MenuItem& frmGioco::voce_menu(Voce voce) const {
  switch (voce) {
    case Voce::Ripeti:
      return *menu_replay;
    case Voce::NuovaPartita:
      return *menu_NewGame;
    case Voce::Continua:
      return *menu_continue;
    case Voce::Nomi:
      return *personalize_players;
    case Voce::Chiamata:
      return *menu_call;
    case Voce::Punteggio:
      break;
  }
  return *menu_score;
}

void frmGioco::abilito(Voce voce, bool si) { voce_menu(voce).setEnabled(si); }

bool frmGioco::abilitata(Voce voce) const { return voce_menu(voce).enabled(); }

bool frmGioco::ripeti_segnato() const { return menu_replay->checked(); }

void frmGioco::segno_ripeti(bool si) { menu_replay->setChecked(si); }

void frmGioco::nascondo_titolo() {
  // What the first paint left for later, if that paint has not come: the
  // card pictures are decoded before any card is dealt.
  completa_tavolo();
  testo->setVisible(false);
}

void frmGioco::preparo_carte() {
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

void frmGioco::menu_replay_Click() { chiedo_ripetizione(s, *this); }

}  // namespace borlanda
