/*
 * Checks the arithmetic that turns card numbers into suit, value and strength, the seat helpers,
 * the thirds-based point type and the per-suit holdings map. Cards 1..40 run ten to a suit, and a
 * played card keeps its number plus 100.
 */
#include "game/cards.h"

#include <gtest/gtest.h>

#include <set>

#include "game/game_state.h"

namespace borlanda {
namespace {

TEST(Decoding, SuitOfEveryCardNumber) {
  struct Case {
    int carta, seme;
  };
  // Each suit's first and last cards sit on its boundaries: 10 is still suit 1 and 11 is already
  // suit 2. The empty number 0 decodes to suit 0.
  for (Case c :
       {Case{1, 1}, {9, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {30, 3}, {31, 4}, {40, 4}, {0, 0}})
    EXPECT_EQ(Seme(c.carta), c.seme) << "card " << c.carta;
  // A played card decodes to its suit + 10, never to another suit.
  for (int c = 1; c <= 40; ++c) EXPECT_EQ(Seme(c + 100), Seme(c) + 10) << "card " << c;
}

TEST(Decoding, ValueOfEveryCardNumber) {
  struct Case {
    int carta, valore;
  };
  // The value is the place within the suit. The played numbers 101 and 140 decode like 1 and 40,
  // and 0 gives 10.
  for (Case c : {Case{1, 1}, {10, 10}, {11, 1}, {40, 10}, {0, 10}, {101, 1}, {140, 10}})
    EXPECT_EQ(ValCarta(c.carta), c.valore) << "card " << c.carta;
  // carta_di must undo Seme and ValCarta for all forty cards.
  for (int c = 1; c <= 40; ++c) EXPECT_EQ(carta_di(Seme(c), ValCarta(c)), c);
}

TEST(Decoding, StrengthPositions) {
  // value -> position; the Ace's "1" is found before the King's "10".
  const int attese[11] = {0, 3, 2, 1, 11, 10, 9, 8, 7, 6, 4};
  std::set<int> viste;
  for (int v = 1; v <= 10; ++v) {
    // A lower position is stronger. Value 3 takes position 1, ahead of 2 and then the Ace.
    EXPECT_EQ(posizione_forza(v), attese[v]) << "value " << v;
    EXPECT_NE(posizione_forza(v), 5);
    viste.insert(posizione_forza(v));
  }
  // Ten distinct positions mean no two values tie for strength.
  EXPECT_EQ(viste.size(), 10u);
}

TEST(Seats, CouplesAndNextSeat) {
  EXPECT_EQ(coppia(1), 1);
  EXPECT_EQ(coppia(3), 1);
  EXPECT_EQ(coppia(2), 2);
  EXPECT_EQ(coppia(4), 2);
  EXPECT_EQ(posto_seguente(1), 2);
  EXPECT_EQ(posto_seguente(3), 4);
  EXPECT_EQ(posto_seguente(4), 1);
  EXPECT_EQ(posto_seguente(0), 1);  // no dealer: seat 1 leads
}

TEST(Points, ThirdsAreExact) {
  // 3 aces and 12 thirds make exactly 7 points, and truncation keeps 7.
  Punti p = Punti::interi(3) + Punti::di_terzi(12);
  EXPECT_EQ(p.intero(), 7);
  p.tronca();
  EXPECT_EQ(p, Punti::interi(7));
  // 15, 16 and 17 thirds are 5, 5 1/3 and 5 2/3, and each truncates to 5.
  for (int t : {15, 16, 17}) {
    Punti q = Punti::di_terzi(t);
    q.tronca();
    EXPECT_EQ(q.intero(), 5) << t << " thirds";
  }
  // The forty cards hold 4 aces and 20 thirds: 10 2/3 points.
  int terzi = 0;
  for (int c = 1; c <= 40; ++c) terzi += terzi_del_valore(ValCarta(c));
  // Aces count 3 thirds each: 4 × 3 + 20 = 32 thirds, which is 10 2/3 points.
  EXPECT_EQ(terzi, 32);
}

TEST(State, HoldingsMapFollowsTheHands) {
  GameState s;
  for (int p = 1; p <= 4; ++p)
    for (int k = 1; k <= 10; ++k) s.carte_giocatore[p][k] = static_cast<uint8_t>((p - 1) * 10 + k);
  ricostruisci_mappa_seme(s);
  for (int p = 1; p <= 4; ++p)
    for (int seme = 1; seme <= 4; ++seme)
      for (int v = 1; v <= 10; ++v)
        EXPECT_EQ(s.mappa_seme[p][seme][v] == '*', seme == p) << p << " " << seme << " " << v;
  cancella_mappa_seme(s);
  EXPECT_EQ(s.mappa_seme[1][1][1], '\0');
}

}  // namespace
}  // namespace borlanda
