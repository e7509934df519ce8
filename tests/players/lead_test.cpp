/*
 * Checks the card a seat leads when it opens a trick, through a table of hands and one separate
 * case. Each case deals the leader a hand and every seat the cards it has already played, seeds
 * the working suit and the leader's return mark, then calls Scelta_Primo_Turno once. It then reads
 * back the chosen slot's card, the leader's signal, the working suit, the return mark and the
 * mouse lock. The last test checks only the per-suit charge counts that the same call leaves
 * behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "players/players.h"
#include "tests/players/player_fixture.h"

namespace borlanda {
namespace {

using namespace prova;

// One lead: the seat's hand, what each seat has played, the state before the call, and every value
// expected after it.
struct CasoUscita {
  const char* nome;
  uint8_t giocatore;
  Carte mano;
  // Index 0 is seat 1; the test deals entry p - 1 to seat p.
  std::array<Carte, 4> giocate;  // played cards of seats 1..4
  // The working suit before the call; the table seeds it with 0, 2 or 3.
  uint8_t seme_scelto_prima;
  uint8_t da_tornare_prima;  // seme_da_tornare of the leader
  uint8_t carta;
  uint8_t segnale;
  uint8_t seme_scelto_dopo;
  uint8_t da_tornare_dopo;
};

// Lets gtest name a failing case by its name alone instead of dumping its bytes.
void PrintTo(const CasoUscita& c, std::ostream* os) { *os << c.nome; }

class Lead : public ::testing::TestWithParam<CasoUscita> {};

TEST_P(Lead, CardSignalAndWorkingSuit) {
  const CasoUscita& c = GetParam();
  GameState s;
  // Only the leader gets a hand; the others get just their played cards, which the choice may
  // consult.
  for (uint8_t p = 1; p <= 4; ++p) dai(s, p, p == c.giocatore ? c.mano : Carte{}, c.giocate[p - 1]);
  // The seat is passed as both player and first to play, so it leads the trick.
  turno(s, c.giocatore, c.giocatore);
  // Starts unlocked, so the check that it ends as kBloccato shows the call set the lock itself.
  s.blocco_mouse = kLibero;
  s.seme_scelto = c.seme_scelto_prima;
  s.seme_da_tornare[c.giocatore] = c.da_tornare_prima;
  // No draws are scripted for the call to consume.
  CasualeScritto nessuna_estrazione;

  Scelta_Primo_Turno(s, nessuna_estrazione);

  // A slot of 0 means no card was chosen; the next line indexes the hand by this slot, so the test
  // stops here first.
  ASSERT_NE(s.posto_scelto, 0);
  EXPECT_EQ(s.carte_giocatore[c.giocatore][s.posto_scelto], c.carta);
  EXPECT_EQ(s.segnale[c.giocatore], c.segnale);
  EXPECT_EQ(s.seme_scelto, c.seme_scelto_dopo);
  EXPECT_EQ(s.seme_da_tornare[c.giocatore], c.da_tornare_dopo);
  EXPECT_EQ(s.blocco_mouse, kBloccato);
  // A lead may signal only for the leader: every other seat's signal must stay 0, which the fresh
  // GameState is expected to hold.
  for (uint8_t p = 1; p <= 4; ++p) {
    if (p == c.giocatore) continue;
    EXPECT_EQ(s.segnale[p], 0) << "seat " << int(p);
  }
}

// Short aliases so the signal column of the table stays narrow.
constexpr uint8_t Vo = kVolo, Bu = kBusso, St = kStriscio, No = kNessuno;

// clang-format off
const CasoUscita kUscite[] = {
  // name                         seat hand                                   played by seats 1..4                        scelto ritorno  card     signal after ritorno
  // All three of Ace, 2, 3: the Ace once the King is safe, else a knock from four or more.
  {"AllThreeKingHeld",             3, {D(1), D(2), D(3), D(kRe), C(4), B(5)}, {},                                          0, 0,  D(1),     No,  1, 0},
  {"AllThreeKingPlayed",           3, {D(1), D(2), D(3), C(4)},               {Carte{}, {D(kRe)}, {}, {}},                 0, 0,  D(1),     No,  1, 0},
  {"AllThreeKingPlayedBySeat4",    3, {D(1), D(2), D(3), D(5), C(4)},         {Carte{}, {}, {}, {D(kRe)}},                 0, 0,  D(5),     Bu, 1, 0},
  {"AllThreeAndMoreKnocks",        2, {C(1), C(2), C(3), C(5), B(4)},         {},                                          0, 0,  C(5),     Bu, 2, 0},
  {"AllThreeAloneIsPassedOver",    4, {C(1), C(2), C(3), B(4), S(6), S(kRe)}, {},                                          0, 0,  B(4),     No,  5, 0},
  {"AllThreeBeforeTwoOfThem",      2, {D(1), D(2), D(5), D(6), S(1), S(2), S(3), S(kRe)}, {},                              0, 0,  S(1),     No,  4, 0},
  // Ace and 2: the Ace once the 3 is out; a knock from three or more; seat 4's 3 stays out.
  {"AceTwoThreePlayed",            3, {B(1), B(2), C(4)},                     {Carte{B(3)}, {}, {}, {}},                   0, 0,  B(1),     No,  3, 0},
  {"AceTwoThreeBySeat4Knocks",     3, {B(1), B(2), B(5), C(4)},               {Carte{}, {}, {}, {B(3)}},                   0, 0,  B(5),     Bu, 3, 0},
  {"AceTwoThreeBySeat4TwoCards",   3, {B(1), B(2), C(4), C(5)},               {Carte{}, {}, {}, {B(3)}},                   0, 0,  C(4),     No,  5, 0},
  // Ace and 3.
  {"AceThreeTwoPlayed",            2, {S(1), S(3), S(6), D(4)},               {Carte{}, {}, {S(2)}, {}},                   0, 0,  S(1),     No,  4, 0},
  {"AceThreeKnocks",               2, {S(1), S(3), S(6), D(4)},               {},                                          0, 0,  S(6),     Bu, 4, 0},
  // 2 and 3: the 2 once the Ace is out, signalled by count; never a knock.
  {"TwoThreeAcePlayed",            3, {S(2), S(3)},                           {Carte{}, {S(1)}, {}, {}},                   0, 0,  S(2),     St, 4, 0},
  {"TwoThreeOwnAcePlayed",         3, {S(2), S(3), D(4)},                     {Carte{}, {}, {S(1)}, {}},                   0, 0,  S(2),     No,  4, 0},
  {"TwoThreeNeverKnock",           3, {S(2), S(3), S(5), S(6), D(4)},         {},                                          0, 0,  D(4),     No,  5, 0},
  // One of them, master once the other two are out.
  {"SingleAceMaster",              4, {C(1), C(5), D(4)},                     {Carte{C(2)}, {C(3)}, {}, {}},               0, 0,  C(1),     No,  2, 0},
  {"SingleThreeMaster",            3, {B(3), D(4)},                           {Carte{B(1)}, {}, {B(2)}, {}},               0, 0,  B(3),     Vo,  3, 0},
  {"SingleTwoMaster",              2, {B(2), B(7), D(4)},                     {Carte{B(1)}, {}, {B(3)}, {}},               0, 0,  B(2),     St, 3, 0},
  {"SingleTwoThreeBySeat4",        2, {B(2), B(7), D(4)},                     {Carte{B(1)}, {}, {}, {B(3)}},               0, 0,  D(4),     No,  5, 0},
  {"SingleAceThreeStillOut",       4, {C(1), C(5), D(4)},                     {Carte{C(2)}, {}, {}, {}},                   0, 0,  D(4),     No,  5, 0},
  {"SingleAceTwoStillOut",         4, {C(1), C(5), D(4)},                     {Carte{}, {C(3)}, {}, {}},                   0, 0,  D(4),     No,  5, 0},
  {"NoChargesThrowAway",           4, {C(4), C(kRe), B(7)},                   {},                                          0, 0,  C(4),     No,  5, 0},
  // Return lead after answering a Busso: the high pick of the suit, the mark cleared.
  {"ReturnLead",                   2, {C(kRe), C(5), D(1)},                   {},                                          2, 2,  C(kRe),   St, 2, 0},
  {"ReturnLeadLastCard",           2, {C(5), D(1)},                           {},                                          2, 2,  C(5),     Vo,  2, 0},
  {"ReturnLeadDealtAce",           3, {C(1), C(5), D(4)},                     {},                                          2, 2,  C(1),     No,  2, 0},
  {"ReturnLeadSuitGone",           3, {D(4), B(5)},                           {},                                          2, 2,  D(4),     No,  2, 0},
  // The mark is used only when the working suit equals it, and never for suit 0.
  {"NoReturnFromSuitZero",         3, {D(4), B(5)},                           {},                                          0, 0,  D(4),     No,  5, 0},
  {"MarkOfAnotherSuitKept",        3, {C(kRe), C(5), D(4)},                   {},                                          3, 2,  D(4),     No,  5, 2},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Hands, Lead, ::testing::ValuesIn(kUscite),
                         [](const auto& info) { return std::string(info.param.nome); });

// The charge counts must be rebuilt on every call, not added to what is already there.
TEST(Lead, CountsChargesPerSuitAfresh) {
  GameState s;
  dai(s, 2, {D(1), D(2), D(5), C(3), S(4)});
  turno(s, 2, 2);
  // Each of the five entries starts at 9, so any suit the call failed to recount would keep it and
  // fail its check below. Entry 0 is not checked.
  s.carichi = {9, 9, 9, 9, 9};
  CasualeScritto nessuna_estrazione;
  Scelta_Primo_Turno(s, nessuna_estrazione);
  // The expected counts are 2, 1, 0 and 0. Only two suits gain counts, and the 5 and the 4 in the
  // hand add nothing.
  EXPECT_EQ(s.carichi[1], 2);
  EXPECT_EQ(s.carichi[2], 1);
  EXPECT_EQ(s.carichi[3], 0);
  EXPECT_EQ(s.carichi[4], 0);
}

}  // namespace
}  // namespace borlanda
