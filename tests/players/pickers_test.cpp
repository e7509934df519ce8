#include <gtest/gtest.h>

#include <string>

#include "players/players.h"
#include "tests/players/player_fixture.h"

namespace borlanda {
namespace {

using namespace prova;

// The hand of seat 2, all of it in the picked suit's order tests.
struct CasoSeme {
  const char* nome;
  Carte mano;
  uint8_t minore;    // card of Scelgo_la_minore(1)
  uint8_t maggiore;  // card of Scelgo_la_Maggiore(1)
};

void PrintTo(const CasoSeme& c, std::ostream* os) { *os << c.nome; }

class SuitPickers : public ::testing::TestWithParam<CasoSeme> {};

TEST_P(SuitPickers, LowAndHighCardOfTheSuit) {
  const CasoSeme& c = GetParam();
  GameState s;
  dai(s, 2, c.mano);
  turno(s, 2, 2);
  s.carta_giocata = 0;

  Scelgo_la_minore(s, 1);
  EXPECT_EQ(s.carte_giocatore[2][s.posto_scelto], c.minore);
  Scelgo_la_Maggiore(s, 1);
  EXPECT_EQ(s.carte_giocatore[2][s.posto_scelto], c.maggiore);
  EXPECT_EQ(s.carta_giocata, 0) << "the suit pickers leave carta_giocata alone";
}

// Other suits in the hand keep the pickers honest about the suit.
// clang-format off
const CasoSeme kSemi[] = {
  //                                    hand                                  low       high
  {"TwoThreeAce",         {D(3), D(2), D(1), C(4), B(kRe)},          D(2),      D(1)},
  {"KingAndTwo",          {D(2), D(kRe), C(5)},                       D(kRe),    D(2)},
  {"AceAlone",            {C(4), D(1), S(5)},                         D(1),      D(1)},
  {"ThreeAndAce",         {D(3), D(1)},                               D(3),      D(1)},
  {"ThreeAndKing",        {D(3), D(kRe), B(2)},                       D(kRe),    D(3)},
  {"TwoAndThree",         {D(3), D(2)},                               D(2),      D(2)},
  {"KingAndFour",         {D(kRe), D(4), C(1)},                       D(4),      D(kRe)},
  {"FiguresAndSeven",     {D(kFante), D(kCavallo), D(7)},             D(7),      D(kCavallo)},
  {"FiveAndFour",         {D(5), D(4), C(1)},                         D(4),      D(5)},
  {"HorseAndKing",        {D(kCavallo), D(kRe), D(6)},                D(6),      D(kRe)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Orders, SuitPickers, ::testing::ValuesIn(kSemi),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(SuitPickers, SuitNotHeldGivesNoSlot) {
  GameState s;
  dai(s, 3, {D(1), D(4), B(kRe)});
  turno(s, 3, 3);
  s.posto_scelto = 7;
  Scelgo_la_minore(s, 2);
  EXPECT_EQ(s.posto_scelto, 0);
  s.posto_scelto = 7;
  s.blocco_mouse = kLibero;
  Scelgo_la_Maggiore(s, 4);
  EXPECT_EQ(s.posto_scelto, 0);
  EXPECT_EQ(s.blocco_mouse, kBloccato);
}

struct CasoScarto {
  const char* nome;
  Carte mano;
  uint8_t atteso;
};

void PrintTo(const CasoScarto& c, std::ostream* os) { *os << c.nome; }

class ThrowAway : public ::testing::TestWithParam<CasoScarto> {};

TEST_P(ThrowAway, PassesThenSuitsThenValues) {
  const CasoScarto& c = GetParam();
  GameState s;
  dai(s, 4, c.mano);
  turno(s, 4, 4);
  CasualeScritto nessuna_estrazione;
  Scelgo_una_minore(s, nessuna_estrazione);
  EXPECT_EQ(s.carte_giocatore[4][s.posto_scelto], c.atteso);
  EXPECT_EQ(s.carta_giocata, c.atteso) << "the throw-away sets carta_giocata too";
  EXPECT_EQ(nessuna_estrazione.estratti, 0);
}

// clang-format off
const CasoScarto kScarti[] = {
  // Pass 1: Denari holds its Ace, so Coppe's King goes.
  {"SuitWithoutChargesFirst",  {D(1), D(4), C(kRe)},                 C(kRe)},
  // Passes 1 and 2 find nothing; pass 3 allows Denari's 3.
  {"PassThreeAllowsTheThree",  {D(3), D(5), C(1), C(6)},             D(5)},
  // Pass 2 allows the 2 of a suit, before pass 3 allows a 3.
  {"PassTwoAllowsTheTwo",      {D(3), D(5), C(2), C(6)},             C(6)},
  // Pass 4 allows the Ace.
  {"PassFourAllowsTheAce",     {D(1), D(5), C(2), C(3), C(6)},       D(5)},
  // Pass 3 wants neither Ace nor 2, pass 4 neither 2 nor 3: Denari's Ace
  // and 3 keep it out of both, Coppe's Ace alone is let through at pass 4.
  {"PassFourSkipsAceAndThree", {D(1), D(3), D(5), C(1), C(6)},       C(6)},
  // Nothing until pass 5: Denari holds its Ace and 3, Coppe its 2 and 3.
  {"PassFourWantsNoThree",     {D(1), D(3), D(5), C(2), C(3), C(6)}, C(6)},
  // Pass 5: no Ace; the suit's 2 and 3 may be held.
  {"PassFiveWithoutAce",       {D(1), D(2), D(5), C(2), C(3), C(6)}, C(6)},
  // Passes 6 and 7: no 2, then no 3.
  {"PassSixWithoutTwo",        {D(1), D(2), D(5), C(1), C(3), C(6)}, C(6)},
  {"PassSevenWithoutThree",    {D(1), D(2), D(3), D(5), C(1), C(2), C(6)}, C(6)},
  {"PassEightAnything",        {D(1), D(2), D(3), D(5), C(1), C(2), C(3), C(6)}, D(5)},
  // The suit decides before the value within a pass.
  {"KingOfDenariBeforeFourOfCoppe", {C(4), D(kRe)},                  D(kRe)},
  {"LowestValueWithinTheSuit", {B(kRe), B(kFante), B(7)},            B(7)},
  {"HorseBeforeKing",          {B(kRe), B(kCavallo)},                 B(kCavallo)},
  // Only Aces, 2s and 3s: a 2 first, then a 3, the Ace last.
  {"OnlyChargesTwoFirst",      {D(1), C(3), S(2)},                   S(2)},
  {"OnlyChargesThreeBeforeAce",{D(3), B(1)},                         D(3)},
  {"OnlyAces",                 {C(1), S(1)},                         C(1)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Hands, ThrowAway, ::testing::ValuesIn(kScarti),
                         [](const auto& info) { return std::string(info.param.nome); });

// A blank mask with cards still in the hand: the random draw, reseeded
// before each draw, takes the first drawn card of value 4 or more; the 4
// itself is taken.
TEST(ThrowAway, BlankMaskDrawsACardOfFourOrMore) {
  GameState s;
  dai(s, 2, {D(1), C(2), B(6), S(4)}, {D(5)});
  turno(s, 2, 2);
  for (auto& riga : s.mappa_seme[2]) riga.fill(' ');
  CasualeScritto caso({per_posto(1), per_posto(5), per_posto(7), per_posto(2), per_posto(4)});
  Scelgo_una_minore(s, caso);
  EXPECT_EQ(s.posto_scelto, 4);
  EXPECT_EQ(s.carta_giocata, S(4));
  EXPECT_EQ(caso.estratti, 5);
  EXPECT_EQ(caso.riseminati, 5);
}

struct CasoSenzaEstrazione {
  const char* nome;
  Carte mano;
  Carte giocate;
  uint8_t seme_scelto;
  uint8_t atteso;  // 0: nothing to play
};

void PrintTo(const CasoSenzaEstrazione& c, std::ostream* os) { *os << c.nome; }

class ThrowAwayWithoutDraw : public ::testing::TestWithParam<CasoSenzaEstrazione> {};

// A draw that no slot could satisfy is never started.
TEST_P(ThrowAwayWithoutDraw, SettlesForTheFirstUnplayedCard) {
  const CasoSenzaEstrazione& c = GetParam();
  GameState s;
  dai(s, 3, c.mano, c.giocate);
  turno(s, 3, 3);
  s.seme_scelto = c.seme_scelto;
  for (auto& riga : s.mappa_seme[3]) riga.fill(' ');
  CasualeScritto nessuna_estrazione;
  Scelgo_una_minore(s, nessuna_estrazione);
  EXPECT_EQ(nessuna_estrazione.estratti, 0);
  if (c.atteso == 0) {
    EXPECT_EQ(s.posto_scelto, 0);
    EXPECT_EQ(s.carta_giocata, 0);
  } else {
    EXPECT_EQ(s.carte_giocatore[3][s.posto_scelto], c.atteso);
    EXPECT_EQ(s.carta_giocata, c.atteso);
  }
}

// clang-format off
const CasoSenzaEstrazione kSenzaEstrazione[] = {
  {"FollowsTheWorkingSuit",   {D(1), C(3), C(2)}, {D(6)}, 2, C(3)},
  {"ElseTheFirstUnplayed",    {D(1), C(3), C(2)}, {D(6)}, 4, D(1)},
  {"NothingLeftToPlay",       {},                 {D(6), C(7)}, 1, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Hands, ThrowAwayWithoutDraw, ::testing::ValuesIn(kSenzaEstrazione),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace borlanda
