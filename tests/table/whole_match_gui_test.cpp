// A whole match from start-up to "GAME OVER", played through real clicks on
// the deck, the cards, the signal list and the Game menu, with pictures of the
// key moments saved into the build folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "table/trick_slots.h"
#include "tests/table/motion_support.h"

namespace borlanda {
namespace {

using prova::Tavolo;

TEST(WholeMatch, FromStartUpToGameOverThroughRealClicks) {
  Tavolo t;
  t.carica();
  GameState& s = t.s();

  std::set<std::string> foto;
  auto scatta = [&](const std::string& nome) {
    if (foto.insert(nome).second) t.foto("whole_match_" + nome);
  };
  auto stampato = [&](const std::string& testo) {
    const auto& st = t.sonda.form().stampe();
    return std::any_of(st.begin(), st.end(), [&](const auto& x) { return x.testo == testo; });
  };

  // A trick being gathered, caught with a card half way to the winner's slot.
  prova::ContaPassi passi;
  passi.a_ogni_passo = [&](int) {
    if (!t.rt.in_ritmo() || s.numero_presa < 3 || foto.count("gathering")) return;
    const QPointF G = posto_presa(s, s.giocatore);
    for (uint8_t p = 1; p <= kGiocatori; ++p) {
      const tk::Picture& c = t.sonda.carta(s.copia_tavola[p]);
      const QPointF da = posto_presa(s, p);
      const double tutto = std::hypot(G.x() - da.x(), G.y() - da.y());
      const double fatto = std::hypot(c.left() - da.x(), c.top() - da.y());
      if (tutto > 0 && fatto > 0.4 * tutto && fatto < 0.6 * tutto) scatta("gathering");
    }
  };

  enum class Lista { Libera, Premuta, Rilasciata };
  Lista lista = Lista::Libera;
  int guide = 0, segnali_dalla_lista = 0, senza_segnale = 0, mani = 0, voli_visti = 0;
  int da_continuare = -1;
  bool finita = false;

  t.gioca([&] {
    // A computer player's Volo in flight.
    if (s.giocatore != 1 && s.segnale[s.giocatore] == kVolo &&
        (t.sonda.NScarta().enabled() || t.sonda.EOcarta().enabled()) && ++voli_visti == 5)
      scatta("volo");
    if (t.rt.timer_in_corso()) return false;

    if (s.fase == kFaseScelta && s.carte_estratte >= 3) scatta("dealer_draw");

    // The user led: answer by the list, or by a left click on the card.
    if (s.stato_lista == kListaAttesa && s.carta_giocata != 0 && s.primo_di_mano == 1) {
      const tk::Picture& guidata = t.sonda.carta(s.carta_giocata);
      switch (lista) {
        case Lista::Libera:
          if (++guide % 3 == 0) {
            ++senza_segnale;
            t.clic(guidata);
          } else {
            lista = Lista::Premuta;
            t.premi(guidata, Qt::RightButton);  // returns once the list answered
          }
          return true;
        case Lista::Premuta:
          EXPECT_NEAR(t.sonda.List1().left(), guidata.left() + s.larg_carta, 1e-3);
          lista = Lista::Rilasciata;
          t.rilascia(guidata, Qt::RightButton);
          return true;
        case Lista::Rilasciata:
          scatta("signal_list");
          lista = Lista::Libera;
          ++segnali_dalla_lista;
          prova::scegli_voce(t, guide % 4);
          return true;
      }
    }

    // The end of a hand: the score sheet, then Continue, until the match ends.
    if (s.carte_giocate == kCarte && t.sonda.menu_NewGame().enabled() && !s.continua &&
        da_continuare != s.mano) {
      ++mani;
      if (stampato("GAME OVER")) {
        scatta("game_over");
        finita = true;
        t.rt.ferma();
        return true;
      }
      scatta("score_sheet");
      da_continuare = s.mano;
      t.sonda.menu_continue().scegli();
      return true;
    }
    return t.utente_automatico();
  });

  EXPECT_TRUE(finita);
  EXPECT_GE(mani, 2);
  EXPECT_GT(segnali_dalla_lista, 0);
  EXPECT_GT(senza_segnale, 0);
  EXPECT_TRUE(t.rt.messaggi().empty()) << t.rt.messaggi().front();
  for (const char* nome :
       {"dealer_draw", "signal_list", "volo", "gathering", "score_sheet", "game_over"})
    EXPECT_TRUE(foto.count(nome)) << "no picture of " << nome;
}

}  // namespace
}  // namespace borlanda
