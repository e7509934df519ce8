#include <gtest/gtest.h>

#include <string>

#include "players/players.h"
#include "tests/players/player_fixture.h"

namespace borlanda {
namespace {

using namespace prova;

struct CasoRisposta {
  const char* nome;
  uint8_t giocatore;
  uint8_t primo;
  PerPosto tavola;   // slots of seats 1..4
  PerPosto segnali;  // signals of seats 1..4 before the turn
  Carte mano;
  Carte giocate;  // the seat's own played cards
  uint8_t carta;
  uint8_t segnale;
  uint8_t segnale_compagno;  // the partner's signal after the turn
  uint8_t da_tornare;        // the seat's return mark after the turn
  uint8_t seme_scelto;
};

void PrintTo(const CasoRisposta& c, std::ostream* os) { *os << c.nome; }

class Follow : public ::testing::TestWithParam<CasoRisposta> {};

TEST_P(Follow, CardSignalsAndMarks) {
  const CasoRisposta& c = GetParam();
  GameState s;
  dai(s, c.giocatore, c.mano, c.giocate);
  turno(s, c.giocatore, c.primo, c.tavola, c.segnali);
  CasualeScritto nessuna_estrazione;

  Scelta_Turni_Successivi(s, nessuna_estrazione);

  const uint8_t compagno = s.compagno[c.giocatore];
  ASSERT_NE(s.posto_scelto, 0);
  EXPECT_EQ(s.carte_giocatore[c.giocatore][s.posto_scelto], c.carta);
  EXPECT_EQ(s.segnale[c.giocatore], c.segnale);
  EXPECT_EQ(s.segnale[compagno], c.segnale_compagno);
  EXPECT_EQ(s.seme_da_tornare[c.giocatore], c.da_tornare);
  EXPECT_EQ(s.seme_scelto, c.seme_scelto);
  for (uint8_t p = 1; p <= 4; ++p) {
    if (p == c.giocatore || p == compagno) continue;
    EXPECT_EQ(s.segnale[p], c.segnali[p - 1]) << "seat " << int(p) << "'s signal is not ours";
  }
}

constexpr uint8_t Vo = kVolo, Bu = kBusso, St = kStriscio, No = kNessuno;

// In the first trick the slots of seats yet to play are 0; from the second on
// they hold cards of the previous trick (the "old" cards below).
// clang-format off
const CasoRisposta kRisposte[] = {
  // name                          seat lead table (1..4)                  signals (1..4)    hand                  own played  card       sig pSig mark suit
  // No card of the suit: a throw-away, knocked for or not; the knock is cleared all the same.
  {"NoSuitThrowAway",                3, 1, {D(5), D(kRe), 0, 0},           {No, No, No, No}, {C(4), B(6), S(1)},   {},        C(4),      No, No, 0, 1},
  {"NoSuitKnockedFor",               3, 1, {D(5), D(kRe), 0, 0},           {Bu, No, No, No}, {C(4), B(6), S(1)},   {},        C(4),      No, No, 0, 1},
  // Answering the partner's Busso.
  {"KnockedAceFourFive",             3, 1, {D(6), D(kRe), 0, 0},           {Bu, No, No, No}, {D(1), D(4), D(5), C(5)}, {},    D(1),      St, No, 1, 1},
  {"KnockedSixOnly",                 3, 1, {D(5), D(kRe), 0, 0},           {Bu, No, No, No}, {D(6), C(4)},         {},        D(6),      Vo, No, 0, 1},
  {"KnockedSixOnlyDealtAce",         3, 1, {D(5), D(kRe), 0, 0},           {Bu, No, No, No}, {D(6), C(4)},         {D(1)},    D(6),      No, No, 0, 1},
  {"UserKnockedWithAceTwoCaptures",  3, 1, {C(1), C(5), 0, 0},             {Bu, No, No, No}, {C(2), D(4)},         {},        C(2),      No, No, 0, 2},
  {"KnockedComputerPartner",         2, 4, {S(7), D(7), B(kRe), C(6)},     {No, No, No, Bu}, {C(kRe), C(4), C(5)}, {},        C(kRe),    St, No, 2, 2},
  // An opponent's knock or a partner's Volo change nothing.
  {"OpponentsKnockIgnored",          2, 1, {D(5), 0, 0, 0},                {Bu, No, No, No}, {D(kRe), D(4)},       {},        D(kRe),    St, No, 0, 1},
  {"PartnersVoloIgnored",            3, 1, {D(kRe), B(4), C(7), S(6)},     {Vo, No, No, No}, {D(3), D(4)},         {},        D(4),      St, Vo, 0, 1},
  // First trick, playing second: the high pick goes when nothing on the table beats it.
  {"FirstTrickAceOverKing",          2, 1, {D(kRe), 0, 0, 0},              {},               {D(1), D(4), C(5)},   {},        D(1),      St, No, 0, 1},
  {"FirstTrickAceUnderThree",        2, 1, {D(3), 0, 0, 0},                {},               {D(1), D(4), C(5)},   {},        D(4),      No, No, 0, 1},
  {"FirstTrickHorseUnderEmptySlots", 2, 1, {D(5), 0, 0, 0},                {},               {D(kCavallo), D(6), C(4)}, {},   D(6),      St, No, 0, 1},
  {"FirstTrickLastCardHigh",         2, 1, {D(5), 0, 0, 0},                {},               {D(kRe), C(4)},       {},        D(kRe),    Vo, No, 0, 1},
  {"FirstTrickAceLedTwoUnbeaten",    2, 1, {D(1), 0, 0, 0},                {},               {D(2), D(5)},         {},        D(2),      St, No, 0, 1},
  // From the second trick on the partner's slot is never empty: the low pick.
  {"LaterTrickLow",                  2, 1, {D(5), B(3), C(kRe), S(7)},     {},               {D(kRe), D(4), D(kCavallo)}, {}, D(4),      St, No, 0, 1},
  {"LaterTrickLowLastCard",          2, 1, {D(5), B(3), C(kRe), S(7)},     {},               {D(kRe), C(4)},       {},        D(kRe),    Vo, No, 0, 1},
  {"LaterTrickLowDealtAce",          2, 1, {D(5), B(3), C(kRe), S(7)},     {},               {D(1), D(4), D(kRe)}, {},        D(4),      No, No, 0, 1},
  // An Ace on the leader's or the partner's slot is taken with the 2 or 3.
  {"LaterTrickAceLedCaptured",       2, 1, {D(1), B(4), C(kRe), S(7)},     {},               {D(2), D(5)},         {},        D(2),      No, No, 0, 1},
  {"OldAceOnPartnersSlotCaptured",   4, 3, {C(6), S(1), B(6), C(kRe)},     {},               {B(3), B(5)},         {},        B(3),      No, No, 0, 3},
  {"AceOnTableButNoTwoOrThree",      2, 1, {D(1), B(4), C(kRe), S(7)},     {},               {D(kRe), D(5)},       {},        D(5),      St, No, 0, 1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Tables, Follow, ::testing::ValuesIn(kRisposte),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace borlanda
