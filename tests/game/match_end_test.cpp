/*
 * Checks the end-of-hand scoring in chiudo_mano and the match-end test in partita_finita on
 * GameState values built by hand. The first test loads one hand's card and hand points in thirds,
 * closes the hand, and expects whole points, the last trick's point and new totals. It also
 * expects other hands' entries to stay unchanged. The second test pairs a target index with two
 * totals and says whether the match is over.
 */
#include "game/match_end.h"

#include <gtest/gtest.h>

#include "game/game_state.h"

namespace borlanda {
namespace {

TEST(ChiudoMano, LastTrickTruncationAndTotals) {
  struct Caso {
    const char* nome;
    uint8_t vincitore_ultima;
    // Seat 1's case: 17 card thirds truncate to 5, but its hand's 17 thirds plus the 3 of the last
    // trick make 20, so 6.
    int prese1, prese2;  // card points in thirds
    int noi, loro;       // the hand's points in thirds, declarations included
    int totale1, totale2;
    int attesi_prese1, attesi_prese2, attesi_noi, attesi_loro;
  };
  const Caso casi[] = {
      // 15 + 17 thirds: 5 and 5, and the last trick for couple 2.
      {"seat 2 wins the last trick", 2, 15, 17, 15, 17, 4, 9, 5, 5, 5, 6},
      {"seat 4 wins the last trick", 4, 17, 15, 17, 15, 0, 0, 5, 5, 5, 6},
      // The extra point joins the leftover thirds before truncation.
      {"seat 1: 17 thirds and the last trick", 1, 17, 15, 17, 15, 10, 10, 5, 5, 6, 5},
      {"seat 3: 18 thirds stay 6", 3, 18, 14, 18 + 9, 14, 20, 3, 6, 4, 9 + 1, 4},
      {"3 aces and 12 thirds are 7 exactly", 3, 21, 11, 21, 11, 0, 0, 7, 3, 8, 3},
      {"declarations only", 2, 0, 32, 3 * 19, 32 + 3 * 4, 1, 1, 0, 10, 19, 4 + 10 + 1},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    GameState s;
    s.mano = 4;
    // The seat left in giocatore is taken as the last trick's winner; its couple gets the extra
    // point.
    s.giocatore = c.vincitore_ultima;
    s.punti_prese[1] = Punti::di_terzi(c.prese1);
    s.punti_prese[2] = Punti::di_terzi(c.prese2);
    // Index 4 is the hand under test because mano is 4.
    s.punti_noi[4] = Punti::di_terzi(c.noi);
    s.punti_loro[4] = Punti::di_terzi(c.loro);
    // Hand 3's entries are set only to check they are left untouched.
    s.punti_noi[3] = Punti::interi(2);
    s.punti_loro[3] = Punti::interi(8);
    s.punti_noi[5] = Punti::di_terzi(2);  // not this hand: left alone
    s.totali = {0, static_cast<uint16_t>(c.totale1), static_cast<uint16_t>(c.totale2)};

    chiudo_mano(s);

    EXPECT_EQ(s.punti_prese[1], Punti::interi(c.attesi_prese1));
    EXPECT_EQ(s.punti_prese[2], Punti::interi(c.attesi_prese2));
    EXPECT_EQ(s.punti_noi[4], Punti::interi(c.attesi_noi));
    EXPECT_EQ(s.punti_loro[4], Punti::interi(c.attesi_loro));
    // Totals grow by the truncated hand points, declarations included.
    EXPECT_EQ(s.totali[1], c.totale1 + c.attesi_noi);
    EXPECT_EQ(s.totali[2], c.totale2 + c.attesi_loro);
    EXPECT_EQ(s.punti_noi[3], Punti::interi(2));
    EXPECT_EQ(s.punti_loro[3], Punti::interi(8));
    EXPECT_EQ(s.punti_noi[5], Punti::di_terzi(2));
  }
}

TEST(PartitaFinita, TargetReachedWithUnequalTotals) {
  struct Caso {
    uint8_t punti_partita;
    uint16_t noi, loro;
    bool finita;
  };
  // Index 0 ends at 21 and index 1 at 31, but equal totals never end the match.
  const Caso casi[] = {
      {0, 21, 20, true},  {0, 20, 21, true},  {0, 21, 21, false}, {0, 20, 19, false},
      {0, 0, 0, false},   {0, 45, 45, false}, {0, 46, 45, true},  {0, 22, 0, true},
      {1, 30, 25, false}, {1, 31, 25, true},  {1, 25, 31, true},  {1, 31, 31, false},
      {1, 21, 20, false},
  };
  for (const Caso& c : casi) {
    GameState s;
    // Fills punti_vittoria, which holds the targets the failure message prints.
    riempi_tabelle_costanti(s);
    s.punti_partita = c.punti_partita;
    s.totali = {0, c.noi, c.loro};
    EXPECT_EQ(partita_finita(s), c.finita)
        << "target " << int{s.punti_vittoria[c.punti_partita]} << ": " << c.noi << "-" << c.loro;
  }
}

}  // namespace
}  // namespace borlanda
