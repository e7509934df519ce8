#include "game/trick.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "game/game_state.h"
#include "tests/game/carte_per_seme.h"

namespace borlanda {
namespace {

using Tavola = std::array<uint8_t, 4>;  // seats 1..4

using namespace test;

GameState con_presa(Tavola per_posto, uint8_t primo) {
  GameState s;
  for (int i = 0; i < 4; ++i) s.carte_in_tavola[i + 1] = per_posto[i];
  s.primo_di_mano = primo;
  return s;
}

struct CasoPresa {
  const char* nome;
  Tavola per_posto;
  uint8_t primo;
  uint8_t vincitore;
  Tavola ordinate;  // carte_in_tavola(1..4) after the call
  Tavola indici;
};

void PrintTo(const CasoPresa& c, std::ostream* os) { *os << c.nome; }

class Vincitore : public ::testing::TestWithParam<CasoPresa> {};

TEST_P(Vincitore, WinnerSortedTableAndSeatCopy) {
  const CasoPresa& c = GetParam();
  GameState s = con_presa(c.per_posto, c.primo);
  DETERMINO_TURNO(s);
  EXPECT_EQ(s.giocatore, c.vincitore);
  EXPECT_EQ(s.primo_di_mano, c.vincitore);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(s.copia_tavola[i], c.per_posto[i - 1]) << "seat " << i;
    EXPECT_EQ(s.carte_in_tavola[i], c.ordinate[i - 1]) << "element " << i;
    EXPECT_EQ(s.indici[i], c.indici[i - 1]) << "element " << i;
    // indici says whose card each sorted element is.
    EXPECT_EQ(s.copia_tavola[s.indici[i]], s.carte_in_tavola[i]) << "element " << i;
  }
}

// Nobody follows in the first case: the leader's 4 wins over a 3, an Ace and
// a King of other suits, and element 1 holds the 3 of Denari, not the
// winner's card. Equal strengths keep seat order, and the first card of the
// lead suit in that order wins.
// clang-format off
const CasoPresa kPrese[] = {
  // name            seats 1..4                lead win sorted table             indici
  {"Unfollowed",     {D(3), C(4), S(1), B(10)}, 2, 2, {D(3), S(1), B(10), C(4)}, {1, 3, 4, 2}},
  {"AceOverKing",    {D(10), D(1), D(4), C(7)}, 1, 2, {D(1), D(10), C(7), D(4)}, {2, 1, 4, 3}},
  {"ThreeOverAll",   {B(2), B(1), B(3), B(10)}, 4, 3, {B(3), B(2), B(1), B(10)}, {3, 1, 2, 4}},
  {"EqualsKeepSeat", {D(3), C(3), C(5), S(3)},  2, 2, {D(3), C(3), S(3), C(5)},  {1, 2, 4, 3}},
  {"HorseKnaveSeven",{S(7), S(8), S(9), D(4)},  1, 3, {S(9), S(8), S(7), D(4)},  {3, 2, 1, 4}},
  {"FollowerWins",   {C(5), C(6), S(2), S(3)},  3, 4, {S(3), S(2), C(6), C(5)},  {4, 3, 2, 1}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tricks, Vincitore, ::testing::ValuesIn(kPrese),
                         [](const auto& info) { return std::string(info.param.nome); });

struct CasoPunti {
  const char* nome;
  Tavola carte;
  uint8_t vincitore;
  int terzi;
};

TEST(TrickPoints, ExactThirdsToTheWinnersCouple) {
  const CasoPunti casi[] = {
      {"four aces", {D(1), C(1), B(1), S(1)}, 3, 12},
      {"three figures and a 4", {S(8), S(9), S(10), S(4)}, 4, 3},
      {"only 4..7", {D(4), C(5), B(6), S(7)}, 1, 0},
      {"3, 2, Ace, 7", {C(3), C(2), C(1), D(7)}, 2, 5},
  };
  for (const CasoPunti& c : casi) {
    SCOPED_TRACE(c.nome);
    GameState s;
    s.mano = 3;
    s.punti_noi[3] = Punti::interi(2);  // declarations already in the hand
    s.punti_loro[3] = Punti::interi(3);
    s.punti_prese[1] = Punti::di_terzi(1);
    s.punti_prese[2] = Punti::di_terzi(2);
    for (int i = 0; i < 4; ++i) s.carte_in_tavola[i + 1] = c.carte[i];
    s.giocatore = c.vincitore;
    attribuisco_punteggio(s);

    const bool coppia_uno = coppia(c.vincitore) == 1;
    EXPECT_EQ(s.punti_prese[1].terzi, 1 + (coppia_uno ? c.terzi : 0));
    EXPECT_EQ(s.punti_prese[2].terzi, 2 + (coppia_uno ? 0 : c.terzi));
    EXPECT_EQ(s.punti_noi[3].terzi, 6 + (coppia_uno ? c.terzi : 0));
    EXPECT_EQ(s.punti_loro[3].terzi, 9 + (coppia_uno ? 0 : c.terzi));
    EXPECT_EQ(s.punti_noi[2].terzi, 0);
    EXPECT_EQ(s.punti_loro[4].terzi, 0);
  }
}

TEST(TrickPoints, WholeTrickFromSeatOrderToPoints) {
  // The points are those of the four cards, whatever order the sort left.
  GameState s = con_presa({S(8), S(1), D(3), S(4)}, 1);
  s.mano = 1;
  DETERMINO_TURNO(s);
  attribuisco_punteggio(s);
  EXPECT_EQ(s.giocatore, 2);
  EXPECT_EQ(s.punti_prese[2], Punti::di_terzi(5));
  EXPECT_EQ(s.punti_loro[1], Punti::di_terzi(5));
  EXPECT_EQ(s.punti_prese[1], Punti{});
}

}  // namespace
}  // namespace borlanda
