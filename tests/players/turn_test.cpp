#include <gtest/gtest.h>

#include <string>

#include "players/players.h"
#include "tests/players/player_fixture.h"

namespace borlanda {
namespace {

using namespace prova;

struct CasoTurno {
  const char* nome;
  uint8_t giocatore;
  uint8_t primo;
  PerPosto tavola;
  Carte mano;
  Carte giocate;
  uint8_t carta;
};

void PrintTo(const CasoTurno& c, std::ostream* os) { *os << c.nome; }

class TurnContract : public ::testing::TestWithParam<CasoTurno> {};

// Only the chosen slot and its mask character change, in every seat's hand.
TEST_P(TurnContract, TakesTheCardOutOfHandAndMaskOnly) {
  const CasoTurno& c = GetParam();
  GameState s;
  dai(s, 1, {D(6), C(6), B(2)});
  dai(s, c.giocatore, c.mano, c.giocate);
  for (uint8_t p = 2; p <= 4; ++p)
    if (p != c.giocatore) dai(s, p, {S(2), B(kRe)});
  turno(s, c.giocatore, c.primo, c.tavola);
  const GameState prima = s;
  const uint8_t seme = Seme(c.carta);
  const uint8_t quante_prima = Quante(s, seme);
  CasualeScritto nessuna_estrazione;

  scelgo_carta_da_giocare(s, nessuna_estrazione);

  ASSERT_EQ(s.carta_giocata, c.carta);
  ASSERT_GE(s.posto_scelto, 1);
  ASSERT_LE(s.posto_scelto, 10);
  EXPECT_EQ(prima.carte_giocatore[c.giocatore][s.posto_scelto], c.carta);
  EXPECT_EQ(s.carte_giocatore[c.giocatore][s.posto_scelto], c.carta + kGiocata);
  EXPECT_EQ(s.mappa_seme[c.giocatore][seme][ValCarta(c.carta)], ' ');
  EXPECT_EQ(Quante(s, seme), quante_prima - 1);

  auto mani = s.carte_giocatore;
  mani[c.giocatore][s.posto_scelto] = prima.carte_giocatore[c.giocatore][s.posto_scelto];
  EXPECT_EQ(mani, prima.carte_giocatore);
  auto maschere = s.mappa_seme;
  maschere[c.giocatore][seme][ValCarta(c.carta)] = '*';
  EXPECT_EQ(maschere, prima.mappa_seme);
  EXPECT_EQ(s.carte_in_tavola, prima.carte_in_tavola);
}

// clang-format off
const CasoTurno kTurni[] = {
  {"Lead",      2, 2, {0, 0, 0, 0},
   {D(1), D(2), D(3), D(kRe), C(4), C(5), B(6), B(7), S(kFante), S(4)}, {},              D(1)},
  {"FollowHigh", 3, 2, {0, D(5), 0, 0},
   {D(kRe), D(4), C(1), C(kCavallo), B(5), B(6), S(7), S(kFante), S(3), B(2)}, {},       D(kRe)},
  {"FollowLow", 4, 2, {C(6), D(5), B(kRe), S(6)},
   {D(kRe), D(4), C(1), C(kCavallo)}, {B(5), B(6), S(7), S(kFante), S(3), B(2)},         D(4)},
  {"ThrowAway", 4, 1, {S(5), S(6), S(7), 0},
   {D(kRe), D(4), C(1), C(kCavallo), B(5), B(6)}, {D(7), C(2), B(3), S(1)},              D(4)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Hands, TurnContract, ::testing::ValuesIn(kTurni),
                         [](const auto& info) { return std::string(info.param.nome); });

// The fallback runs only when the mask shows a card the hand does not hold.
// These tables give seat 2 a mask that lies about its Denari.
GameState maschera_falsa(const Carte& mano, const Carte& giocate, const Carte& nascoste,
                         const Carte& fantasmi) {
  GameState s;
  dai(s, 2, mano, giocate);
  // Second trick on: seat 1 led the 4 of Denari, the other slots hold old cards.
  turno(s, 2, 1, {D(4), C(7), B(5), S(6)});
  for (uint8_t c : nascoste) s.mappa_seme[2][Seme(c)][ValCarta(c)] = ' ';
  for (uint8_t c : fantasmi) s.mappa_seme[2][Seme(c)][ValCarta(c)] = '*';
  return s;
}

TEST(TurnFallback, DrawsSlotsUntilACardOfTheLeadSuit) {
  // Slots: C4, D1, D5, B9, played D6, then empty ones.
  GameState s = maschera_falsa({C(4), D(1), D(5), B(kCavallo)}, {D(6)}, {D(1), D(5)}, {D(7)});
  // Other suit, played, an Ace while other Denari show, empty, then the 5.
  CasualeScritto caso({per_posto(1), per_posto(5), per_posto(2), per_posto(7), per_posto(3)});
  scelgo_carta_da_giocare(s, caso);
  EXPECT_EQ(s.carta_giocata, D(5));
  EXPECT_EQ(s.carte_giocatore[2][3], D(5) + kGiocata);
  EXPECT_EQ(s.seme_scelto, 1);
  EXPECT_EQ(caso.estratti, 5);
  EXPECT_EQ(caso.riseminati, 5) << "the clock reseeds before every draw";
}

TEST(TurnFallback, TakesAnAceWhenOnlyChargesOfTheSuitShow) {
  GameState s = maschera_falsa({C(4), D(1), B(kCavallo)}, {}, {D(1)}, {D(2)});
  CasualeScritto caso({per_posto(1), per_posto(2)});
  scelgo_carta_da_giocare(s, caso);
  EXPECT_EQ(s.carta_giocata, D(1));
  EXPECT_EQ(caso.estratti, 2);
}

struct CasoSenzaEstrazione {
  const char* nome;
  Carte mano;
  Carte nascoste;
  Carte fantasmi;
  uint8_t carta;
};

void PrintTo(const CasoSenzaEstrazione& c, std::ostream* os) { *os << c.nome; }

class TurnFallbackWithoutDraw : public ::testing::TestWithParam<CasoSenzaEstrazione> {};

// When no slot could be accepted the draw would never end: it is not started.
TEST_P(TurnFallbackWithoutDraw, FirstUnplayedCardOfTheSuitElseOfTheHand) {
  const CasoSenzaEstrazione& c = GetParam();
  GameState s = maschera_falsa(c.mano, {}, c.nascoste, c.fantasmi);
  CasualeScritto nessuna_estrazione;
  scelgo_carta_da_giocare(s, nessuna_estrazione);
  EXPECT_EQ(s.carta_giocata, c.carta);
  EXPECT_EQ(nessuna_estrazione.estratti, 0);
}

// clang-format off
const CasoSenzaEstrazione kSenzaEstrazione[] = {
  // The Ace is refused while a (phantom) 7 of Denari shows, so nothing qualifies.
  {"OnlyARefusedAce",   {C(4), B(5), D(1)}, {},      {D(7)}, D(1)},
  {"NoCardOfTheSuit",   {C(4), B(5)},       {},      {D(7)}, C(4)},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Masks, TurnFallbackWithoutDraw, ::testing::ValuesIn(kSenzaEstrazione),
                         [](const auto& info) { return std::string(info.param.nome); });

// A leader's fallback reads its own table slot, which from the second trick on
// holds a card of the previous trick: here the 5 of Bastoni.
TEST(TurnFallback, LeaderUsesTheSuitOfItsOwnOldSlot) {
  GameState s;
  dai(s, 2, {D(4), B(1), B(6)}, {C(kRe)});
  turno(s, 2, 2, {C(7), B(5), D(kRe), S(6)});
  for (auto& riga : s.mappa_seme[2]) riga.fill(' ');
  s.mappa_seme[2][2][7] = '*';  // a Coppe 7 it does not hold
  // Nothing else of Bastoni shows, so its Ace is acceptable.
  CasualeScritto caso({per_posto(1), per_posto(2)});
  scelgo_carta_da_giocare(s, caso);
  EXPECT_EQ(s.seme_scelto, 3);
  EXPECT_EQ(s.carta_giocata, B(1));
  EXPECT_EQ(caso.estratti, 2);
}

// With the table empty the fallback is the throw-away, which a lying mask can
// leave without a slot; the turn must never play the empty slot 0.
TEST(TurnFallback, NeverPlaysSlotZero) {
  GameState s;
  dai(s, 2, {C(4), D(kRe)});
  turno(s, 2, 2);
  for (auto& riga : s.mappa_seme[2]) riga.fill(' ');
  s.mappa_seme[2][3][7] = '*';  // a Bastoni 7 it does not hold
  CasualeScritto nessuna_estrazione;
  scelgo_carta_da_giocare(s, nessuna_estrazione);
  EXPECT_EQ(s.carta_giocata, C(4));
  EXPECT_EQ(s.carte_giocatore[2][1], C(4) + kGiocata);
  EXPECT_EQ(s.carte_giocatore[2][0], 0);
}

TEST(TurnFallback, NoCardLeftPlaysNothing) {
  GameState s;
  dai(s, 3, {}, {D(4), C(5)});
  turno(s, 3, 1, {D(6), D(7), 0, 0});
  const GameState prima = s;
  CasualeScritto nessuna_estrazione;
  scelgo_carta_da_giocare(s, nessuna_estrazione);
  EXPECT_EQ(s.carta_giocata, 0);
  EXPECT_EQ(s.carte_giocatore, prima.carte_giocatore);
  EXPECT_EQ(s.mappa_seme, prima.mappa_seme);
}

}  // namespace
}  // namespace borlanda
