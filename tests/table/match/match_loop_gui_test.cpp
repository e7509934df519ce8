// The match loop and the paced wait, on the virtual clock.

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace borlanda {
namespace {

using prova::Impostazioni;
using prova::Tavolo;

// The table's numbers fit t × 30500 / rate, cut down to whole milliseconds: 1.0 s at rate 20 gives
// 1525, at rate 30 gives 1016.67, so 1016, and 0.25 s at rate 10 gives 762.5, so 762.
TEST(PacedWait, IntervalsFollowThePlayRate) {
  struct Caso {
    double t;
    int basso, medio, alto;
  };
  const Caso casi[] = {{0.2, 610, 305, 203},
                       {0.25, 762, 381, 254},
                       {0.5, 1525, 762, 508},
                       {1.0, 3050, 1525, 1016},
                       {2.0, 6100, 3050, 2033}};
  Tavolo t;
  t.carica();
  for (const Caso& c : casi) {
    for (int livello = 1; livello <= 3; ++livello) {
      // Levels 1, 2 and 3 set rates 10, 20 and 30, matching the basso, medio and alto columns; 20
      // is the Middle rate that kMs1 uses.
      t.s().fattore_velocita = static_cast<float>(livello * 10);
      const int64_t prima = t.rt.adesso_ms();
      t.sonda.ritardo(c.t);
      const int atteso = livello == 1 ? c.basso : livello == 2 ? c.medio : c.alto;
      // The virtual clock moves by exactly the interval, so any extra timer tick or rounding in
      // the wait would show up here.
      EXPECT_EQ(t.rt.adesso_ms() - prima, atteso) << "t " << c.t << " rate " << livello;
      EXPECT_EQ(t.sonda.Timer1().interval(), atteso);
      // Each wait must leave the timer stopped and the expired flag set, or the next wait in this
      // loop would start from a stale state.
      EXPECT_FALSE(t.sonda.Timer1().enabled());
      EXPECT_TRUE(t.s().tempo_scaduto);
    }
  }
}

// A handler that waits again while a longer wait is running must not leave the outer one waiting
// on its own.
TEST(PacedWait, AnInnerPauseEndsTheOuterOneToo) {
  Tavolo t;
  t.carica();
  t.s().fattore_velocita = 20;
  bool dentro = false;
  // The guard lets only the first callback start the inner wait; later calls return false, so the
  // outer wait gets no more input.
  t.rt.utente = [&] {
    if (dentro) return false;
    dentro = true;
    t.sonda.ritardo(0.2);  // as a handler that pauses inside the outer wait
    return true;
  };
  const int64_t prima = t.rt.adesso_ms();
  t.sonda.ritardo(2.0);
  // 305 is the inner 0.2 s at rate 20, not the outer 3050: the outer wait returns as soon as the
  // inner one ends.
  EXPECT_EQ(t.rt.adesso_ms() - prima, 305);
  EXPECT_FALSE(t.sonda.Timer1().enabled());
}

// End of a hand: the loop waits for the Game menu.
bool fine_mano(Tavolo& t) {
  // True only while the program sits idle after the fortieth card with no choice pending: a chosen
  // Continue or New game, or a checked Repeat, makes it false.
  return t.s().carte_giocate == 40 && t.sonda.menu_NewGame().enabled() && !t.rt.timer_in_corso() &&
         !t.s().continua && !t.s().nuova_partita && !t.sonda.menu_replay().checked();
}

// The loop is run with a user who does nothing until the title is hidden, and the checks are made
// during the title pause.
TEST(MatchLoop, TitlePauseThenTableSetUp) {
  Tavolo t;
  t.carica();
  bool visto_nella_pausa = false;
  t.gioca_finche([&] { return !t.sonda.testo().visible(); },
                 [&] {
                   if (t.sonda.testo().visible() && t.rt.timer_in_corso()) {
                     visto_nella_pausa = true;
                     EXPECT_FALSE(t.sonda.personalize_players().enabled());
                     EXPECT_FALSE(t.sonda.menu_continue().enabled());
                     EXPECT_EQ(t.s().mano, 1);
                   }
                   return false;
                 });
  EXPECT_TRUE(visto_nella_pausa);
  // Two units at rate 20: 2 × 1525 = 3050 ms, with nothing else on the clock before the table
  // set-up.
  EXPECT_EQ(t.rt.adesso_ms(), 3050) << "two units at Middle";
  // Index 0 is unused; seats 1 and 3 are partners, as are seats 2 and 4.
  EXPECT_EQ(t.s().compagno, (std::array<uint8_t, 5>{0, 3, 4, 1, 2}));
  EXPECT_TRUE(t.sonda.personalize_players().enabled());
}

TEST(MatchLoop, ContinueRepeatAndNewGame) {
  Tavolo t;
  t.carica();
  GameState& s = t.s();
  uint8_t cartaro_prima = 0;
  std::string file_prima;
  std::array<uint16_t, 3> totali_prima{};
  std::array<int16_t, 41> mazzo_prima{};
  t.esegui_copione(
      {
          {[&] { return fine_mano(t); },
           [&] {
             EXPECT_EQ(s.mano, 1);
             EXPECT_TRUE(t.sonda.menu_replay().enabled());
             EXPECT_TRUE(t.sonda.menu_continue().enabled());
             // The first hand of a match cannot be repeated.
             t.sonda.menu_replay().scegli();
             EXPECT_FALSE(t.sonda.menu_replay().checked());
             EXPECT_TRUE(t.rt.messaggi().empty());
             cartaro_prima = s.cartaro;
             // The saved settings are kept so the next hand can show whether a deal wrote a new
             // deck.
             file_prima = t.leggi_impostazioni();
             t.sonda.menu_continue().scegli();
             EXPECT_TRUE(t.sonda.dorsov().visible());
           }},
          {[&] { return s.mano == 2 && s.carte_giocate > 0; },
           [&] {
             // While the hand is played only Repeat is closed.
             EXPECT_FALSE(t.sonda.menu_replay().enabled());
             EXPECT_TRUE(t.sonda.menu_NewGame().enabled());
             EXPECT_TRUE(t.sonda.menu_continue().enabled());
           }},
          {[&] { return fine_mano(t); },
           [&] {
             EXPECT_EQ(s.mano, 2);
             EXPECT_EQ(s.cartaro, posto_seguente(cartaro_prima));
             EXPECT_NE(t.leggi_impostazioni(), file_prima) << "a new deal saves the new deck";
             file_prima = t.leggi_impostazioni();
             totali_prima = s.totali;
             // Hand 2's points are taken off the totals, so the repeated hand's points must land
             // on this base, replacing the first play rather than adding to it.
             totali_prima[1] = static_cast<uint16_t>(totali_prima[1] - s.punti_noi[2].intero());
             totali_prima[2] = static_cast<uint16_t>(totali_prima[2] - s.punti_loro[2].intero());
             mazzo_prima = s.mazzo;
             cartaro_prima = s.cartaro;
             t.sonda.menu_replay().scegli();
             ASSERT_EQ(t.rt.messaggi().size(), 1u);
             EXPECT_EQ(t.rt.messaggi()[0],
                       "The final score will report the points of repeated hand\r"
                       "These will take the place of the previous one");
           }},
          // The hand is dealt and played again.
          {[&] { return s.carte_giocate < kCarte; }, [] {}},
          {[&] { return fine_mano(t); },
           [&] {
             // The same deck and dealer again, not saved, its points in place
             // of the earlier ones.
             EXPECT_EQ(s.mano, 2);
             EXPECT_EQ(s.cartaro, cartaro_prima);
             EXPECT_EQ(s.mazzo, mazzo_prima);
             // A repeated deal leaves the settings file as it was.
             EXPECT_EQ(t.leggi_impostazioni(), file_prima);
             EXPECT_EQ(s.totali[1], totali_prima[1] + s.punti_noi[2].intero());
             EXPECT_EQ(s.totali[2], totali_prima[2] + s.punti_loro[2].intero());
             EXPECT_FALSE(t.sonda.menu_replay().checked());
             t.sonda.menu_NewGame().scegli();
           }},
          {[&] { return fine_mano(t); },
           [&] {
             // A new match: only its first hand counts.
             EXPECT_EQ(s.mano, 1);
             // New game clears the second hand's points, and the totals equal the first hand
             // alone.
             EXPECT_EQ(s.punti_noi[2], Punti{});
             EXPECT_EQ(s.totali[1], s.punti_noi[1].intero());
             EXPECT_EQ(s.totali[2], s.punti_loro[1].intero());
           }},
      },
      [&] { return t.utente_automatico(); });
}

TEST(MatchLoop, RepeatBeforeAnyHandWithASavedDeckIsRefused) {
  // The file carries forty card lines, 1 to 40, and loading it sets mazzo_salvato.
  std::string file = " 2 \r\nA\r\nB\r\nC\r\nD\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n";
  for (int c = 1; c <= 40; ++c) file += " " + std::to_string(c) + " \r\n";
  file += " 2 \r\n";
  Impostazioni imp;
  imp.file_impostazioni = file;
  Tavolo t(imp);
  t.carica();
  EXPECT_TRUE(t.s().mazzo_salvato);
  t.esegui_copione(
      {
          {[] { return true; },
           [&] {
             t.sonda.menu_replay().scegli();
             ASSERT_EQ(t.rt.messaggi().size(), 1u);
             EXPECT_EQ(t.rt.messaggi()[0], "No hand so far played");
             EXPECT_FALSE(t.sonda.menu_replay().checked());
           }},
          {[&] { return fine_mano(t); },
           [&] {
             // Once a hand is dealt the refusal is gone; the first hand of a
             // match still cannot be repeated.
             t.sonda.menu_replay().scegli();
             // After a hand, Repeat adds no message to the one already there and stays unchecked,
             // because that hand was the match's first.
             EXPECT_EQ(t.rt.messaggi().size(), 1u);
             EXPECT_FALSE(t.sonda.menu_replay().checked());
           }},
      },
      [&] { return t.utente_automatico(); });
}

}  // namespace
}  // namespace borlanda
