#include <gtest/gtest.h>

#include "players/players.h"
#include "tests/players/player_fixture.h"

namespace borlanda {
namespace {

using namespace prova;

TEST(Holdings, CountAndTestReadOnlyTheDecidingSeatsMask) {
  GameState s;
  dai(s, 2, {D(1), D(5), B(kRe)}, {D(7)});
  dai(s, 3, {C(4), C(5)});
  turno(s, 2, 2);
  EXPECT_EQ(Quante(s, 1), 2);  // the played 7 no longer counts
  EXPECT_EQ(Quante(s, 2), 0);  // seat 3's Coppe are not seat 2's
  EXPECT_EQ(Quante(s, 3), 1);
  EXPECT_EQ(Cè(s, 1, 1), 1);
  EXPECT_EQ(Cè(s, 1, 7), 0);
  EXPECT_EQ(Cè(s, 2, 4), 0);
  EXPECT_EQ(Cè(s, 3, kRe), 1);
}

TEST(Holdings, FindTheSlotOfAnUnplayedCardOnly) {
  GameState s;
  dai(s, 2, {D(1), D(5), B(kRe)}, {D(7)});
  dai(s, 3, {C(4)});
  turno(s, 2, 2);
  EXPECT_EQ(Trovo_Carta(s, 5, 1), 2);
  EXPECT_EQ(Trovo_Carta(s, kRe, 3), 3);
  EXPECT_EQ(Trovo_Carta(s, 7, 1), 0);  // played: slot 4 holds 107
  EXPECT_EQ(Trovo_Carta(s, 4, 2), 0);  // in seat 3's hand
}

TEST(Holdings, PlayedCardsAreSeenInSeatsOneToThreeOnly) {
  GameState s;
  dai(s, 1, {D(4)}, {C(1)});
  dai(s, 2, {D(5)}, {C(2)});
  dai(s, 3, {D(6)}, {C(3)});
  dai(s, 4, {D(7)}, {C(kRe)});
  for (uint8_t chi : {2, 3, 4}) {
    turno(s, chi, chi);
    EXPECT_TRUE(Carta_Uscita(s, 1, 2)) << "seat " << int(chi);
    EXPECT_TRUE(Carta_Uscita(s, 2, 2)) << "seat " << int(chi);
    EXPECT_TRUE(Carta_Uscita(s, 3, 2)) << "seat " << int(chi);
    // Seat 4's played King stays out, also when seat 4 asks.
    EXPECT_FALSE(Carta_Uscita(s, kRe, 2)) << "seat " << int(chi);
    EXPECT_FALSE(Carta_Uscita(s, 4, 1)) << "seat " << int(chi);  // unplayed
    EXPECT_FALSE(Carta_Uscita(s, 9, 4)) << "seat " << int(chi);  // in no hand
  }
}

struct CasoVincente {
  const char* nome;
  uint8_t giocatore;
  PerPosto tavola;  // slots of seats 1..4
  uint8_t carta;
  bool atteso;
};

void PrintTo(const CasoVincente& c, std::ostream* os) { *os << c.nome; }

class Vincente : public ::testing::TestWithParam<CasoVincente> {};

TEST_P(Vincente, ComparesValueWithEveryOtherSlot) {
  const CasoVincente& c = GetParam();
  GameState s;
  turno(s, c.giocatore, 1, c.tavola);
  EXPECT_EQ(vincente(s, c.carta), c.atteso);
}

// clang-format off
const CasoVincente kVincente[] = {
  // An empty slot reads as a King.
  {"HorseAgainstEmptySlots",       2, {0, 0, 0, 0},            D(kCavallo), false},
  {"KingAgainstEmptySlots",        2, {0, 0, 0, 0},            D(kRe),      true},
  {"AceAgainstEmptySlots",         2, {0, 0, 0, 0},            D(1),        true},
  {"TwoAgainstEmptySlots",         2, {0, 0, 0, 0},            D(2),        true},
  {"ThreeAgainstEmptySlots",       2, {0, 0, 0, 0},            D(3),        true},
  // Suits play no part; equal values do not beat.
  {"ThreeOfAnotherSuitBeatsTwo",   2, {S(3), 0, 0, 0},         D(2),        false},
  {"ThreeOfAnotherSuitTiesThree",  2, {S(3), 0, 0, 0},         D(3),        true},
  {"EqualValueDoesNotBeat",        3, {C(1), B(1), 0, S(1)},   D(1),        true},
  // The deciding seat's own slot is not compared.
  {"OwnSlotIgnored",               4, {D(kRe), C(kRe), B(kRe), S(3)}, D(kRe), true},
  // Cards of the previous trick left in slots of seats yet to play.
  {"PreviousTrickStillCounts",     2, {B(4), D(7), C(2), S(5)}, D(1),       false},
  {"PreviousTrickAllWeaker",       2, {B(4), D(7), C(kFante), S(5)}, D(kCavallo), true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tavola, Vincente, ::testing::ValuesIn(kVincente),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace borlanda
